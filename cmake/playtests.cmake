# The playtests that run with the other tests.

function(add_playtest)
  string(JOIN "_" name ${ARGN})
  string(REGEX REPLACE "--size.*|--" "" name "${name}")
  string(REGEX REPLACE "_$" "" name "${name}")
  add_test(NAME Playtest.${name} COMMAND playtest ${ARGN})
  set_tests_properties(Playtest.${name} PROPERTIES TIMEOUT 900)
endfunction()

# The whole campaign and into its second pass, on both plans of levels and with every content switch.
add_playtest(levels 1001 1057 --conf 1081 --lose)
add_playtest(levels 1001 1057 --conf 1086)
add_playtest(levels 1001 1057 --conf 1085 --seed 2)
add_playtest(monkey 15)

# Every text that comes up must fit the narrowest screen, in every language.
add_playtest(screens --proofread --size 432x960)
add_playtest(levels 1001 1057 --conf 1085 --lose --proofread --size 432x960)

# These draw every window and every map, and leave the pictures in shots/ to be looked at.
add_playtest(screens --size 270x480 --shots shots/screens)
add_playtest(room 4 --size 270x480 --shots shots/room)
add_playtest(levels 1001 1008 --size 270x480 --shots shots/levels)
foreach(map Trade Bubbles Grimace SecretlyKiss GuessTheAction TruthDare Shake CuttSugar Slap)
  add_playtest(map ${map} --lose --size 270x480 --shots shots/${map})
endforeach()
add_playtest(map Shake --proofread --size 432x960)
