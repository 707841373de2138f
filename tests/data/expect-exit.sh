#!/bin/sh
# expect-exit.sh CODE COMMAND ARGS...: runs the command and fails unless it
# ends with CODE.
expected="$1"
shift
"$@"
code=$?
if [ "$code" -ne "$expected" ]; then
    echo "FAIL: '$*' ended with $code, expected $expected"
    exit 1
fi
