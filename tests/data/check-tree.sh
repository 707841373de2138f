#!/bin/sh
# check-tree.sh ROOT EXPECTED BUILD_DIR LINGUAS: the installed tree under ROOT
# holds exactly the files listed in EXPECTED, the program can run from it, the
# desktop files name what is installed beside them and carry the name in each
# language of LINGUAS.
set -eu
root="$1" expected="$2" build="$3" linguas="$4"
status=0
fail() { echo "FAIL: $*"; status=1; }

actual=$(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if ! printf '%s\n' "$actual" | diff -u "$expected" -; then
    fail "installed files differ from $expected (- expected, + installed)"
fi

program="$root/usr/bin/vuno-conf"
[ -x "$program" ] || fail "usr/bin/vuno-conf is not executable"
# A run path into the build tree would make the installed program load what
# was built there instead of what the system provides.
if readelf -d "$program" | grep -E 'RPATH|RUNPATH' | grep -qF "$build"; then
    fail "usr/bin/vuno-conf still has a run path into $build"
fi

desktop="$root/usr/share/applications/io.github.vunoconf.VunoConf.desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/usr/bin/$exec_name" ] || fail "the desktop entry starts '$exec_name', which is not installed"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
    fail "the desktop entry's icon '$icon' is not installed"
metainfo="$root/usr/share/metainfo/io.github.vunoconf.VunoConf.metainfo.xml"
grep -qF "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $(basename "$desktop")"
grep -qF "<binary>$exec_name</binary>" "$metainfo" ||
    fail "the metainfo does not provide the binary $exec_name"

# A desktop that starts the entry through D-Bus needs the session bus to
# know the entry's id, and the bus starts programs by absolute path only.
if grep -qx 'DBusActivatable=true' "$desktop"; then
    service="$root/usr/share/dbus-1/services/$(basename "$desktop" .desktop).service"
    grep -qx "Name=$(basename "$desktop" .desktop)" "$service" ||
        fail "the D-Bus service file does not name the entry's id"
    case "$(sed -n 's/^Exec=//p' "$service")" in
    /*/"$exec_name") ;;
    *) fail "the D-Bus service file does not start $exec_name by its absolute path" ;;
    esac
fi

# Each language shows its own name, in the menu and in the software centre.
english=$(sed -n 's/^Name=//p' "$desktop")
for lang in $(cat "$linguas"); do
    name=$(sed -n "s/^Name\\[$lang\\]=//p" "$desktop")
    [ -n "$name" ] && [ "$name" != "$english" ] ||
        fail "the desktop entry has no Name[$lang] of its own ('$name')"
    grep -qF "<name xml:lang=\"$lang\">$name</name>" "$metainfo" ||
        fail "the metainfo has no name in $lang matching the entry's ('$name')"
    grep -q "<summary xml:lang=\"$lang\">" "$metainfo" ||
        fail "the metainfo has no summary in $lang"
done
exit $status
