# The Debian packages each command needs; sourced by the tools/ scripts.
# fonts-dejavu-core gives the toolkit a proportional default face; Liberation
# and Dancing Script stand in for the faces that the windows name.
# lupdate and lrelease (qt6-l10n-tools) and their CMake functions (qt6-tools-dev)
# compile the program's translations into it. The tests, built with the rest,
# count a widget's calls to the input method through a stand-in input context,
# which Qt's private headers declare.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-base-private-dev libgl-dev librsvg2-bin
  fonts-dejavu-core fonts-liberation2 fonts-dancingscript qt6-l10n-tools qt6-tools-dev)
# What the program needs at run time beyond its libraries: the platform plugin
# that lets it run natively on a Wayland desktop.
RUN_PACKAGES=(qt6-wayland)
# The tests also lay the windows out in the default faces that desktops use;
# tools/check-format holds the sources to the format of clang-format 14 and,
# with tools/check-includes, lists them with git. The
# screen reader test listens with Orca, speaking to Speech Dispatcher's dummy
# output module, and presses keys through python3-xlib; the X-level monkey
# needs a window manager and Debian's Python bindings. The translation test
# reads the box's menu from Qt's own catalogue (qt6-translations-l10n).
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" git libgtest-dev libbenchmark-dev locales clang libclang-rt-14-dev
  xvfb xauth dbus at-spi2-core fonts-noto-core fonts-cantarell clang-format-14 orca speech-dispatcher
  openbox python3-xlib python3-dbus qt6-translations-l10n)
# What tools/check-packaging needs beyond a build: the validators, lintian,
# hardening-check (devscripts), weston to start the packaged program on, and
# git to copy the tracked sources for the second build.
PACKAGING_PACKAGES=(desktop-file-utils appstream lintian dpkg-dev file binutils gzip devscripts
  weston git "${RUN_PACKAGES[@]}")
# tools/input-method-check types through ibus, its candidate panel and the
# Cangjie table, with X-level keys and keyboard layouts.
INPUT_METHOD_PACKAGES=(ibus ibus-table-cangjie5 xdotool x11-xkb-utils xvfb xauth dbus)
