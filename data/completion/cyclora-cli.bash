# bash completion for cyclora-cli
_cyclora_cli() {
    local cur prev words cword
    _init_completion || return

    local commands="day people forecast compat remind help"
    if [[ $cword -eq 1 ]]; then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    local command=${words[1]} options
    case $command in
        day) options="--birth --person --group --db --date --seed --json --verbose --help" ;;
        people) options="--db --verbose --help" ;;
        forecast) options="--birth --name --person --group --db --kind --from --today --overall
                           --all --use --mode --stress --count --out --open --ics --alarm --json
                           --verbose --help" ;;
        compat) options="--birth --name --person --group --with-birth --with-name --with
                         --with-group --db --json --help" ;;
        remind) options="--date --days --db --person --group --birth --name --dry-run --wait
                         --json --help" ;;
        help)
            [[ $cword -eq 2 ]] && COMPREPLY=($(compgen -W "day people forecast compat remind" -- "$cur"))
            return ;;
        *) return ;;
    esac

    case $prev in
        --db) _filedir rec; return ;;
        --out) _filedir 'htm?(l)'; return ;;
        --ics) _filedir ics; return ;;
        --kind) COMPREPLY=($(compgen -W "sunny rainy critical stresses" -- "$cur")); return ;;
        --overall) COMPREPLY=($(compgen -W "75 50 25" -- "$cur")); return ;;
        --mode) COMPREPLY=($(compgen -W "or and" -- "$cur")); return ;;
        --stress) COMPREPLY=($(compgen -W "all women men" -- "$cur")); return ;;
        --use)
            local rhythms="physical emotional intellectual intuitive" last=${cur##*,}
            local done=${cur%"$last"}
            COMPREPLY=($(compgen -P "$done" -W "$rhythms" -- "$last"))
            compopt -o nospace
            return ;;
        --birth | --date | --from | --today | --person | --group | --name | --seed | --count | \
        --with-birth | --with-name | --with | --with-group | --alarm | --days | --wait)
            return ;;
    esac

    # Each option once, and none that cannot go with one already given.
    local -A conflicts=(
        [--birth]="--person --group --db" [--name]="--person --group --db"
        [--person]="--birth --name" [--group]="--birth --name" [--db]="--birth --name"
        [--use]="--overall --all" [--overall]="--use --mode --all" [--all]="--use --mode --overall")
    local word given=" ${words[*]:2:cword-2} " excluded=" " remaining=""
    if [[ $command != people ]]; then
        for word in "${words[@]:2:cword-2}"; do
            [[ -n ${conflicts[$word]+set} ]] && excluded+="${conflicts[$word]} "
        done
    fi
    for word in $options; do
        [[ $given == *" $word "* || $excluded == *" $word "* ]] || remaining+=" $word"
    done
    COMPREPLY=($(compgen -W "$remaining" -- "$cur"))
} &&
    complete -F _cyclora_cli cyclora-cli
