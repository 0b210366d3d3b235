# shellcheck shell=bash
# What ./run, ./check and .ci/run share. Progress goes to standard error, so that standard output
# is left to the game and the tests.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

announce() { printf '==> %s\n' "$*" >&2; }

fail() {
  printf '%s: %s\n' "$0" "$*" >&2
  exit 1
}

wanted_packages() { grep -Ev '^(#|$)' "$root/scripts/packages.txt"; }

installed_packages() {
  dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'
}

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    announce "This is not Debian: the packages of scripts/packages.txt are taken to be there"
    return
  fi
  local missing
  mapfile -t missing < <(comm -23 <(wanted_packages | sort) <(installed_packages | sort))
  ((${#missing[@]} > 0)) || return 0

  if ((EUID != 0)) && ! command -v sudo >/dev/null; then
    fail "$(printf '%s\n  %s\n%s\n  %s' \
      "these Debian packages are missing, and there is no sudo to install them with:" \
      "${missing[*]}" "Have root install them, then try again:" \
      "apt-get update && apt-get install --no-install-recommends ${missing[*]}")"
  fi
  announce "Installing ${missing[*]}"
  as_root apt-get update >&2 || announce "Some package lists are out of date; trying anyway"
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}" >&2 </dev/null ||
    fail "the packages could not be installed"
}

# build PRESET [TARGET...]: builds those targets of a preset in CMakePresets.json, or all of them.
build() {
  local preset=$1 folder=$root/build-$1
  shift
  [[ $preset != release ]] || folder=$root/build

  if [[ ! -f $folder/build.ninja ]]; then
    announce "Preparing the $preset build; the first one takes a few minutes"
    cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
  fi
  announce "Building ${*:-everything} ($preset)"
  cmake --build "$folder" --target "${@:-all}" >&2 </dev/null
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
  announce "Testing ($1)"
  (cd "$root" && ctest --parallel "$(nproc)" --preset "$@")
}
