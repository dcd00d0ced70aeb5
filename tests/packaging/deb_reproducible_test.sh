#!/usr/bin/env bash
# Builds the .deb twice from the commit checked out, in two build folders, with the same
# SOURCE_DATE_EPOCH, and wants the two packages byte for byte the same; then checks the binaries
# are hardened. The two build folders stay in the build tree, so with ccache a later run compiles
# only what changed.
set -euo pipefail
source="$1"
build="$2"
version="$3"
for tool in git dpkg-deb dpkg-shlibdeps cpack readelf; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
git -C "$source" rev-parse HEAD >/dev/null 2>&1 || { echo "SKIP: not a git checkout"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

work="$build/reproducible"
export SOURCE_DATE_EPOCH="$(git -C "$source" log -1 --format=%ct)"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
commit="$(git -C "$source" rev-parse HEAD)"

for copy in one two; do
  dir="$work/$copy"
  # The commit itself, not the working tree: files get the commit's time as well.
  if [ "$(cat "$dir/commit" 2>/dev/null)" != "$commit" ]; then
    rm -rf "$dir/src"
    mkdir -p "$dir/src"
    git -C "$source" archive --format=tar HEAD | tar -x -C "$dir/src"
    echo "$commit" >"$dir/commit"
  fi
  cmake -S "$dir/src" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCYCLORA_BUILD_TESTS=OFF -DCYCLORA_BUILD_BENCH=OFF -DCYCLORA_PORTABLE=OFF \
    "${launcher[@]}" >"$work/$copy.log" 2>&1 || { cat "$work/$copy.log"; fail "configure $copy"; }
  cmake --build "$dir/build" -j"$(nproc)" >>"$work/$copy.log" 2>&1 ||
    { tail -50 "$work/$copy.log"; fail "build $copy"; }
  rm -rf "$dir/deb"
  cpack -G DEB --config "$dir/build/CPackConfig.cmake" -B "$dir/deb" >>"$work/$copy.log" 2>&1 ||
    { tail -50 "$work/$copy.log"; fail "cpack $copy"; }
done

one="$(ls "$work"/one/deb/cyclora_"$version"_*.deb)"
two="$(ls "$work"/two/deb/cyclora_"$version"_*.deb)"
if ! cmp -s "$one" "$two"; then
  # Say which members differ.
  for deb in "$one" "$two"; do rm -rf "$deb.x" && mkdir -p "$deb.x" && dpkg-deb -R "$deb" "$deb.x"; done
  diff -r "$one.x" "$two.x" || true
  fail "the two packages differ"
fi

# Hardened: position-independent, read-only relocations bound at start, stack protector, and no
# build folder inside. (Whether fortified calls are in use is lintian's to say, below.)
unpacked="$work/unpacked"
rm -rf "$unpacked" && dpkg-deb -x "$one" "$unpacked"
for binary in "$unpacked"/usr/bin/*; do
  name="$(basename "$binary")"
  readelf -h "$binary" | grep -q 'Type:.*DYN' || fail "$name is no PIE"
  readelf -l "$binary" | grep -q GNU_RELRO || fail "$name has no RELRO"
  readelf -d "$binary" | grep -q 'BIND_NOW\|FLAGS.*NOW' || fail "$name binds lazily"
  symbols="$(readelf --dyn-syms -W "$binary")"
  grep -q __stack_chk_fail <<<"$symbols" || fail "$name has no stack protector"
  if grep -q -a -F "$work" "$binary"; then fail "$name holds its build folder"; fi
done
# lintian (scripts/package.sh installs it) names any hardening it misses.
if command -v lintian >/dev/null; then
  tags="$(lintian -I -E --pedantic "$one" 2>&1 || true)"
  if grep -i hardening <<<"$tags"; then fail "lintian finds hardening missing"; fi
fi
echo "$one: built twice, $(stat -c %s "$one") bytes, SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH"
