#!/bin/sh
# check-po.sh PO_DIR POT TEMPLATE...: every text that xgettext finds in the
# templates has a translation in each catalogue of PO_DIR/LINGUAS, and every
# catalogue compiles without a warning.
set -eu
po="$1" pot="$2"
shift 2
status=0
xgettext --output="$pot" "$@"
for lang in $(cat "$po/LINGUAS"); do
    # msgcmp fails on a text that is missing or untranslated in the catalogue.
    msgcmp "$po/$lang.po" "$pot" || { echo "FAIL: $lang.po is incomplete"; status=1; }
    if ! out=$(msgfmt --check --output-file=/dev/null "$po/$lang.po" 2>&1) || [ -n "$out" ]; then
        echo "FAIL: $lang.po: $out"
        status=1
    fi
done
exit $status
