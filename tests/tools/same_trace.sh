#!/usr/bin/env bash
# The same seed and script give the same trace, byte for byte; another seed gives another run of the monkey.
set -euo pipefail
playtest="$1"
script="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$playtest" --seed 7 "$script" >"$out/a.jsonl"
"$playtest" --seed 7 "$script" >"$out/b.jsonl"
test -s "$out/a.jsonl" || { echo "the run traced nothing"; exit 1; }
cmp "$out/a.jsonl" "$out/b.jsonl" || { echo "two runs with one seed differ"; diff "$out/a.jsonl" "$out/b.jsonl" | head; exit 1; }
echo "identical traces: $(wc -l <"$out/a.jsonl") lines"
