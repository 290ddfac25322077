# Shared by ./run and ./test: installs what the build needs and builds incrementally.

# The Debian packages the build and the tests need.
CARVEX_BUILD_PACKAGES=(cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev libgl-dev
  libcurl4-openssl-dev nlohmann-json3-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libpoppler-cpp-dev pkg-config)
# The fuzz targets: clang with libFuzzer and the sanitizer runtimes.
CARVEX_FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The Windows build of the engine and carvex-batch: the cross compiler, GoogleTest's sources
# (no Windows binaries are packaged) and Wine to run the results.
CARVEX_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix googletest wine wine64)
# The format check, the locale the number tests run under, and the compiler cache.
CARVEX_CHECK_PACKAGES=(clang-format locales ccache)
# The Debian package and the checks of its desktop entry and metainfo.
CARVEX_PACKAGE_PACKAGES=(dpkg-dev desktop-file-utils appstream)
# The window's tests on a real X server, driven as a user would, reading what the window shows
# through the accessibility bus.
CARVEX_X11_TEST_PACKAGES=(xvfb xdotool openbox dbus-daemon dbus-bin at-spi2-core python3-pyatspi)
# What the window needs on a desktop: a font with the Japanese menu texts, and Qt's own
# Japanese for its standard dialogs.
CARVEX_DESKTOP_PACKAGES=(fonts-noto-cjk qt6-translations-l10n)

carvex_say() { printf 'carvex: %s\n' "$*" >&2; }

# Installs the Debian packages among "$@" that are missing: with apt-get as root, through sudo
# otherwise; says what to install when neither works.
carvex_ensure_packages() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    carvex_say "not a Debian system: make sure these are installed: $*"
    return 0
  fi
  local missing=() package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]})) || return 0
  local runner=()
  if [[ $(id -u) != 0 ]]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
      runner=(sudo)
    else
      carvex_say "missing packages: ${missing[*]}"
      carvex_say "install them as root: apt-get install ${missing[*]}"
      exit 1
    fi
  fi
  carvex_say "installing ${missing[*]}"
  "${runner[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${runner[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}

# A German desktop writes 1,5: the tests check that numbers are read and written with a point
# there too. Generates that locale when it is missing and we are root; else the test skips.
carvex_ensure_test_locale() {
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
  if [[ $(id -u) == 0 ]] && command -v localedef >/dev/null 2>&1; then
    localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || carvex_say "could not make the de_DE.UTF-8 locale"
  fi
}

# Fails with clang-format's own messages when a source file is not formatted as .clang-format says.
carvex_check_format() {
  local files
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files '*.cpp' '*.h')
  else
    files=$(find core analysis batch cli ui app tests bench fuzz -name '*.cpp' -o -name '*.h')
  fi
  # shellcheck disable=SC2086
  clang-format --dry-run --Werror $files
}

# carvex_build DIR [cmake options...]: configures DIR once (again only when options change) and
# builds it with both cores, through ccache when it is installed (a rebuild of a fresh clone on
# the same machine then takes what an earlier one compiled).
carvex_build() {
  local dir=$1
  shift
  local launcher=()
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$dir" "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir" -j2
}
