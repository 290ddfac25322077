# Sourced by ./test: runs its stages one after the other, each to its own end, and sums them up.
# stage NAME FUNCTION runs the function in a shell of its own that stops at its first failure
# (not in a condition, where the shell would ignore set -e inside it); stages_summary prints how
# each stage went and how long it took, and a closing line "stages: N passed, N failed", and
# returns non-zero when any stage failed. Inside a stage, stage_note TEXT adds a line under the
# stage's own line of the summary (which tests failed), so the end of a long log says it.
summary=()
passed=0
failed=0
stage_note() { printf '%s\n' "$*" >>"$STAGE_NOTES"; }

stage() {
  local name=$1 start=$SECONDS outcome status note
  carvex_say "$name"
  STAGE_NOTES=$(mktemp)
  # Not in a condition: there the shell would ignore set -e inside the stage.
  (set -eo pipefail; "$2")
  status=$?
  if ((status == 0)); then
    outcome=passed
    ((passed += 1))
  else
    outcome=FAILED
    ((failed += 1))
  fi
  # Outcome and time first, so long stage names never push them out of line.
  summary+=("$(printf '%-7s %5d s  %s' "$outcome" $((SECONDS - start)) "$name")")
  while IFS= read -r note; do
    summary+=("$(printf '%17s%s' '' "$note")")
  done <"$STAGE_NOTES"
  rm -f "$STAGE_NOTES"
}

stages_summary() {
  carvex_say "stages:"
  local line
  for line in "${summary[@]}"; do
    printf '  %s\n' "$line" >&2
  done
  echo "stages: $passed passed, $failed failed"
  ((failed == 0))
}
