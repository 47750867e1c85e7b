# What ./play and ./check share. Source it from the project's root.

say() { printf '==> %s\n' "$*" >&2; }

install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    say "This is not Debian: install the equivalents of packages.txt yourself."
    return
  fi
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' packages.txt); do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  say "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$2
  shift 2
  say "Building into $folder/ (the first time takes a few minutes)"
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset" >/dev/null
  ninja -C "$folder" "$@"
}
