# bash completion for lexorn

# The dictionary codes the installed backends serve, as "lexorn list" prints them.
_lexorn_codes()
{
    "${COMP_WORDS[0]}" list 2>/dev/null | awk '/^Dictionaries:/ { in_list = 1; next } in_list && NF { print $1 }'
}

_lexorn()
{
    local cur prev words cword
    _init_completion || return

    local commands="list check check-words identify suggest add personal config lsp"
    if [[ $cword -eq 1 ]]; then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    local command=${words[1]}
    case $prev in
        -l | --language)
            COMPREPLY=($(compgen -W "$(_lexorn_codes)" -- "$cur"))
            return
            ;;
        --mode)
            COMPREPLY=($(compgen -W "text markdown html tex nroff comments" -- "$cur"))
            return
            ;;
        --suggest)
            return
            ;;
    esac

    local options="--help --help-all"
    case $command in
        check)
            options+=" --language --detect --no-detect --suggest --json --mode"
            if [[ $cur != -* ]]; then
                _filedir
                return
            fi
            ;;
        check-words | suggest | add)
            options+=" --language"
            ;;
        personal)
            options+=" --language"
            if [[ $cword -eq 2 && $cur != -* ]]; then
                COMPREPLY=($(compgen -W "list remove path" -- "$cur"))
                return
            fi
            ;;
        config)
            if [[ $cword -eq 2 && $cur != -* ]]; then
                COMPREPLY=($(compgen -W "set" -- "$cur"))
                return
            fi
            if [[ $cword -eq 3 && ${words[2]} == set ]]; then
                COMPREPLY=($(compgen -W "$("${COMP_WORDS[0]}" config 2>/dev/null | cut -d= -f1)" -- "$cur"))
                return
            fi
            ;;
        lsp)
            options+=" --stdio"
            ;;
        identify | list) ;;
        *)
            return
            ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    fi
}
# lexorn6 is the tool built against Qt 6.
complete -F _lexorn lexorn lexorn6
