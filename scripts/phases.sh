# Sourced by the test scripts: names the phases of a run, times each, and prints the times when
# the outermost script ends (also when it fails), so that a slow run shows where its time went.
# The phases of every script of one run go to the file REKENEN_PHASES names.

if [ -z "${REKENEN_PHASES:-}" ]; then
    REKENEN_PHASES=$(mktemp)
    export REKENEN_PHASES
    phases_owner=1
fi

phase_name=
phase_start=0

# Ends the phase under way, if any.
phase_end() {
    if [ -n "$phase_name" ]; then
        printf '%s|%s\n' "$phase_name" $((SECONDS - phase_start)) >>"$REKENEN_PHASES"
        phase_name=
    fi
}

# Starts the phase named $1, ending the one before.
phase() {
    phase_end
    phase_name=$1
    phase_start=$SECONDS
    echo "== $1"
}

phases_report() {
    local status=$?
    phase_end
    if [ -n "${phases_owner:-}" ]; then
        echo "== time per phase (seconds)"
        awk -F'|' '{ printf "  %-40s %6d\n", $1, $2; total += $2 }
                   END { printf "  %-40s %6d\n", "total", total }' "$REKENEN_PHASES"
        [ "$status" -eq 0 ] || echo "  (the run failed in the last phase above)"
        rm -f "$REKENEN_PHASES"
    fi
    return "$status"
}
trap phases_report EXIT

# The compiler cache: a second run on the same machine compiles only what changed, in any clone
# (paths below the checkout are hashed relative to it). Its cache is in the user's cache folder.
# REKENEN_CCACHE=0 switches it off.
if [ "${REKENEN_CCACHE:-1}" != 0 ]; then
    compiler_launcher=ccache
    export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
    CCACHE_BASEDIR=$(pwd)
    export CCACHE_BASEDIR CCACHE_NOHASHDIR=1
    # Builds the tests make of their own (the build inside a larger build) take it too.
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
else
    compiler_launcher=
    export CCACHE_DISABLE=1
    unset CMAKE_CXX_COMPILER_LAUNCHER
fi
