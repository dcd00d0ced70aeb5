#!/usr/bin/env bash
# The bash completion offers the commands, every option that a command's help lists (each once),
# and the values of the options that take a word from a list.
set -euo pipefail
cli="$1"
completion="$2"
bash_completion=/usr/share/bash-completion/bash_completion
[ -r "$bash_completion" ] || { echo "SKIP: bash-completion is not installed"; exit 77; }
# shellcheck disable=SC1090
source "$bash_completion"
source "$completion"

complete_words() { # the words typed, the last one being completed
  COMP_WORDS=("$@")
  COMP_CWORD=$(( $# - 1 ))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _cyclora_cli cyclora-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort
}
fail() { echo "FAIL: $*"; exit 1; }

[ "$(complete_words cyclora-cli '' | tr '\n' ' ')" = "--help --version compat day forecast help people remind " ] ||
  fail "commands: $(complete_words cyclora-cli '')"
for command in day people forecast compat remind; do
  offered="$(complete_words cyclora-cli "$command" --)"
  for option in $("$cli" help "$command" | grep -oE '^  (-h, )?--[a-z-]+' | grep -oE -- '--[a-z-]+'); do
    grep -qx -- "$option" <<<"$offered" || fail "$command does not offer $option"
  done
done
complete_words cyclora-cli day --json -- | grep -qx -- --json && fail "--json offered twice"
# Options that cannot go with one already given are not offered; the others still are.
while read -r command given value refused; do
  offered="$(complete_words cyclora-cli "$command" "$given" "$value" --)"
  for option in $refused; do
    grep -qx -- "$option" <<<"$offered" && fail "$command $given offers $option"
  done
  grep -qx -- --verbose <<<"$offered" || fail "$command $given does not offer --verbose"
done <<'EOF'
day --birth 1.1.2000 --person --group --db
day --person Ann --birth
forecast --birth 1.1.2000 --person --group --db
forecast --person Ann --name --birth
forecast --group Ones --birth --name
forecast --use physical=75 --overall --all
forecast --overall 75 --use --mode --all
EOF
[ "$(complete_words cyclora-cli forecast --kind '' | tr '\n' ' ')" = "critical rainy stresses sunny " ] ||
  fail "--kind values"
[ "$(complete_words cyclora-cli forecast --use physical,int | tr '\n' ' ')" = \
  "physical,intellectual physical,intuitive " ] || fail "--use list: $(complete_words cyclora-cli forecast --use physical,int)"
[ "$(complete_words cyclora-cli help f)" = forecast ] || fail "help COMMAND"
[ "$(complete_words cyclora-cli compat --with-birth 1.1.2000 --with | tr '\n' ' ')" = \
  "--with --with-group --with-name " ] ||
  fail "--with before its value: $(complete_words cyclora-cli compat --with-birth 1.1.2000 --with)"
echo "completion fine"
