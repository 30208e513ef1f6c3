#!/usr/bin/env bash
# Runs the toybox binary as a user would: --help, a bad flag, and a headless
# driver session over a pipe that includes a malformed line.
set -uo pipefail
toybox=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

help=$("$toybox" --help) || fail "--help exited with $?"
for flag in --headless --driver --data-dir --seed --screen --services --frames --help; do
  grep -q -- "$flag" <<<"$help" || fail "--help does not list $flag"
done

complaint=$("$toybox" --no-such-flag 2>&1 >/dev/null)
[ $? -eq 2 ] || fail "an unknown flag must exit with status 2"
[ "$(wc -l <<<"$complaint")" -eq 1 ] || fail "a bad flag must print one line, got: $complaint"
grep -q -- "--no-such-flag" <<<"$complaint" || fail "the line must name the flag: $complaint"

printf '{"reachble": true}' >"$data/services.json"
complaint=$("$toybox" --headless --services "$data/services.json" --data-dir "$data" 2>&1 >/dev/null)
[ $? -eq 2 ] || fail "an unknown member of the services file must exit with status 2"
grep -q 'reachble' <<<"$complaint" || fail "the message must name the unknown member: $complaint"
rm "$data/services.json"

replies=$(printf '{"id":1,"cmd":"step","frames":60}\n{"id":2,"cmd":"tree"}\nnot json\n{"id":3,"cmd":"settings"}\n{"id":4,"cmd":"quit"}\n' \
  | "$toybox" --headless --driver --data-dir "$data")
status=$?
[ $status -eq 0 ] || fail "the driver session exited with $status"
[ "$(wc -l <<<"$replies")" -eq 5 ] || fail "expected 5 replies, got: $replies"
[ "$(grep -c '"ok":true' <<<"$replies")" -eq 4 ] || fail "expected 4 ok replies, got: $replies"
grep '"ok":false' <<<"$replies" | grep -q '"badRequest"' || fail "the bad line must get a badRequest reply: $replies"
grep '"id":1' <<<"$replies" | grep -q '"frame":60' || fail "step must report frame 60: $replies"

"$toybox" --headless --frames 30 --data-dir "$data" || fail "a plain headless run failed"
# The window loop, on SDL's offscreen video driver (EGL on Mesa, no display
# needed), leak-checked like every other run but for what the GL driver's own
# libraries drop at exit.
LSAN_OPTIONS="suppressions=$(dirname "$0")/gl_driver_leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  SDL_VIDEODRIVER=offscreen "$toybox" --frames 10 --data-dir "$data" || fail "the window loop failed"
echo "toybox binary: ok"
