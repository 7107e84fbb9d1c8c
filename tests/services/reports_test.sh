#!/bin/sh
# The program's report options on a data folder after one short run: the first start's six
# reminders, and the start screen in both analytics forms.
set -eu
program="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$program" --headless --frames 5 --data "$data" > /dev/null 2>&1
"$program" --data "$data" --notifications > "$data/reminders.txt"
test "$(wc -l < "$data/reminders.txt")" -eq 6
grep -q '(30 days after .*)  #30  Pepperloft: Buzz!;Fribbo missing you. Come back !' "$data/reminders.txt"
"$program" --data "$data" --analytics | grep -q 'Z screen " Torvel" {}$'
"$program" --data "$data" --analytics-json | grep -q '"kind":"screen","name":" Torvel"'
