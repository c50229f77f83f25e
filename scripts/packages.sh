# Installs, with apt-get, whichever of the named Debian packages are missing.
install_missing() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# What building Mevo needs; fonts-wine brings Tahoma, the notice's font.
BUILD_PACKAGES=(cmake make g++ pkg-config libgtk-3-dev libwebkit2gtk-4.1-dev
  libcairo2-dev libpango1.0-dev libgtest-dev libgmock-dev fonts-wine)
# What the window tests drive the program with, and the format check.
TEST_PACKAGES=(xvfb openbox xdotool wmctrl imagemagick x11-utils clang-format)

build_mevo() {
  local build="$1"
  cmake -S "$ROOT" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j "$(nproc)"
}
