#!/bin/sh
# The library as an outside project sees it. Installs the build into a temporary
# prefix, moves the tree elsewhere (so nothing may depend on where it was built or
# installed), then builds the consumer twice against it, once through find_package
# and once through pkg-config, and runs both and the installed host with neither
# ZAVResourcePath nor LD_LIBRARY_PATH set.
# Usage: check-install.sh <build> <consumer source> <c++> <extra flags> <libdir> <bindir>
#                         <resourcedir> <cmake> <generator> <make program>
set -eu
build=$1 consumer=$2 cxx=$3 flags=$4 libdir=$5 bindir=$6 resourcedir=$7 cmake=$8 generator=$9 make=${10}

work=$(mktemp -d "${TMPDIR:-/tmp}/zavprint-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "check-install: $1" >&2
  [ -n "${2:-}" ] && cat "$2" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$work/installed" >"$work/install.log" 2>&1 || fail "install failed" "$work/install.log"
mv "$work/installed" "$work/moved"
prefix=$work/moved
resources=$(cd "$prefix/$resourcedir" && pwd -P)
source=$(cd "$consumer/../../.." && pwd -P)
build_real=$(cd "$build" && pwd -P)

# Nothing installed points back into the build or the checkout: no run path, no
# compiled-in resource folder, no path in the package descriptions.
for lib in "$prefix/$libdir"/*.so "$prefix/$bindir/zavprint"; do
  readelf -d "$lib" | grep -E 'RPATH|RUNPATH' | grep -q -e "$build_real" -e "$source" &&
    fail "$lib has a run path into the build: $(readelf -d "$lib" | grep -E 'RPATH|RUNPATH')"
  grep -q -a -F "$source/resources" "$lib" && fail "$lib has the checkout's resource folder compiled in"
done
grep -r -l -F -e "$build_real" -e "$source" "$prefix/$libdir/cmake" "$prefix/$libdir/pkgconfig" &&
  fail "a package description names the build or the checkout"

# What the consumers and the host run with: a setting folder of their own, nothing else.
run() {
  env -u ZAVResourcePath -u LD_LIBRARY_PATH HOME="$work" XDG_CONFIG_HOME="$work/config" \
    ZAVUserSettingPath="$work/settings" "$@"
}

# 1. find_package(ZAVPrintUI)
"$cmake" -S "$consumer" -B "$work/cmake-consumer" -G "$generator" -DCMAKE_MAKE_PROGRAM="$make" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_PREFIX_PATH="$prefix" \
  >"$work/configure.log" 2>&1 || fail "the find_package consumer does not configure" "$work/configure.log"
"$cmake" --build "$work/cmake-consumer" >"$work/build.log" 2>&1 || fail "the find_package consumer does not build" "$work/build.log"
run "$work/cmake-consumer/consumer" "$resources" || fail "the find_package consumer failed"

# 2. pkg-config --cflags --libs zavprintui
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
pc_flags=$(pkg-config --cflags --libs zavprintui) || fail "pkg-config does not know zavprintui"
# shellcheck disable=SC2086
"$cxx" $flags "$consumer/consumer.cpp" $pc_flags -o "$work/pc-consumer" >"$work/pc.log" 2>&1 ||
  fail "the pkg-config consumer does not build" "$work/pc.log"
run "$work/pc-consumer" "$resources" || fail "the pkg-config consumer failed"

# Every exported header of the library compiles with only the installed headers.
for h in "$source"/include/*.h; do echo "#include \"${h##*/}\""; done >"$work/headers.cpp"
# shellcheck disable=SC2086
"$cxx" $flags -fsyntax-only "$work/headers.cpp" $(pkg-config --cflags zavprintui) >"$work/headers.log" 2>&1 ||
  fail "the installed headers are not complete" "$work/headers.log"

# 3. The installed host shows the print dialog with its resource titles.
printf 'show\ncancel\n' | run "$prefix/$bindir/zavprint" - >"$work/host.log" 2>&1 || fail "the installed host failed" "$work/host.log"
grep -q 'Window "PrintDialog" title="Print"' "$work/host.log" || fail "the installed host shows no resource titles" "$work/host.log"

echo "check-install: the installed tree builds and runs its consumers"
