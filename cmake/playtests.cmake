# The playtests that run with the other tests.

function(add_playtest)
  string(JOIN "_" name ${ARGN})
  string(REPLACE "--" "" name ${name})
  add_test(NAME Playtest.${name} COMMAND playtest ${ARGN})
  set_tests_properties(Playtest.${name} PROPERTIES TIMEOUT 900)
endfunction()

add_playtest(screens)
add_playtest(map Bubbles)
add_playtest(map CuttSugar --lose)
add_playtest(map TruthDare)
add_playtest(levels 1001 1002)
add_playtest(map Trade --lose)
add_playtest(map GuessTheAction --lose)
add_playtest(map Grimace)
add_playtest(map SecretlyKiss --lose)
add_playtest(levels 1001 1008)
