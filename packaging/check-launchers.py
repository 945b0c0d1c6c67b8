"""The installed programs set up for a lesson, as a teacher's launcher starts them: through their
real start, never through a test's own copy of a program's settings.

Without a screen, for every program: each setting that --list-settings names is checked with
--check at its default and, with --lock, at another value it takes, and each rung of the ladder
it lists for --adaptive as a set of presets. Then, on a virtual screen with
the desktop's accessibility bus (run under scripts/accessibility-bus.sh), each program is started
once with a preset of every setting it can hold at once (one value besides the default for as many
settings as --check accepts together) and --lock, and its window is read back as assistive
technology hears it: every preset control shows its value and is locked.

    check-launchers.py PROGRAM_DIR PROGRAM...           (the checks without a screen)
    check-launchers.py --screen PROGRAM_DIR PROGRAM     (both, under the accessibility bus)
"""

import os
import subprocess
import sys
import time

from heard import descendants

TIMEOUT = 20  # seconds for a window to show itself

failures = []


def fail(text):
    failures.append(text)
    print(f"FAIL {text}", file=sys.stderr)


def run(program, *arguments):
    done = subprocess.run([program, *arguments], capture_output=True, text=True, timeout=60,
                          env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
    return done.returncode, done.stdout, done.stderr


def settings_of(program):
    """The settings as --list-settings names them (name, kind, caption, default, range), and the
    rungs of its ladder for --adaptive, each a list of presets."""
    status, text, said = run(program, "--list-settings")
    if status != 0:
        fail(f"{program} --list-settings: exit {status}\n{said}")
        return [], []
    settings, rungs = [], []
    listing, ladder = text.partition("Niveaus bij --adaptive")[::2]
    for line in ladder.splitlines()[1:]:
        if line.strip():
            rungs.append(line.split()[1:])
    for line in listing.splitlines():
        if line and not line.startswith(" ") and not line.endswith(":"):
            settings.append({"name": line.strip()})
        elif settings and line.startswith("    ") and ":" in line:
            key, _, value = line.strip().partition(":")
            settings[-1].setdefault(key.strip(), value.strip())
    if not settings:
        fail(f"{program} --list-settings names no setting:\n{text}")
    return settings, rungs


def other_value(setting):
    """A value the setting takes besides its default, or None where there is none."""
    kind, default = setting["soort"], setting["standaard"]
    if kind == "vinkje":
        # One of a set that is on may be the one the set keeps on: another is turned on instead.
        if default == "on" and "één van" in setting["neemt"]:
            return None
        return "off" if default == "on" else "on"
    if kind == "keuzerondje":
        return None if default == "on" else "on"
    if kind == "getalveld":
        words = setting["neemt"].split()  # een geheel getal van MIN tot en met MAX
        low, high = int(words[4]), int(words[-1])
        number = int(default) if default.lstrip("-").isdigit() else low
        return str(number + 1 if number < high else number - 1) if low < high else None
    return None  # a fixed choice cannot be preset


def checked(program, *arguments):
    status, text, said = run(program, "--check", *arguments)
    return status == 0 and text.strip() == "in orde", f"exit {status}: {(text + said).strip()}"


def check_without_screen(program):
    """Every setting at its default and at another value; returns the presets that go together."""
    name = os.path.basename(program)
    settings, rungs = settings_of(program)
    # Each rung of the ladder is a lesson's set of presets the program itself names.
    for number, rung in enumerate(rungs, 1):
        ok, said = checked(program, *[a for p in rung for a in ("--set", p)], "--lock")
        if not ok:
            fail(f"{name} --check with rung {number} ({' '.join(rung)}): {said}")
    together = []
    for setting in settings:
        if setting["soort"] == "vaste keuze":
            continue  # out of the pupil's reach, and of a preset's
        # A radio button is only ever chosen ("on"): one that is off by default has no preset
        # of its default.
        if setting["soort"] != "keuzerondje" or setting["standaard"] == "on":
            preset = f"{setting['name']}={setting['standaard']}"
            ok, said = checked(program, "--set", preset)
            if not ok:
                fail(f"{name} --check --set {preset}: {said}")
        value = other_value(setting)
        if value is None:
            continue
        preset = f"{setting['name']}={value}"
        ok, said = checked(program, "--set", preset, "--lock")
        if not ok:
            fail(f"{name} --check --set {preset} --lock: {said}")
            continue
        # Kept for the start on a screen when it goes with the presets kept before it.
        arguments = [a for p in together for a in ("--set", f"{p[0]['name']}={p[1]}")]
        if checked(program, *arguments, "--set", preset, "--lock")[0]:
            together.append((setting, value))
    return together


# --- On the screen, through the accessibility bus ------------------------------------------


def plain(caption):
    caption = caption.replace("&", "").strip()
    while caption.endswith(":"):
        caption = caption[:-1].strip()
    return caption


def heard_as(node, caption, pyatspi):
    """Whether a control is heard as this caption: by its name (a box's text, or a name that
    the caption goes on to explain after a colon), or by the label that names it."""
    name = plain(node.name)
    if name and (caption == name or caption.startswith(name + ":")):
        return True
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                if plain(relation.getTarget(i).name) == caption:
                    return True
    return False


def read_back(program, together):
    import pyatspi

    name = os.path.basename(program)
    arguments = [a for s, v in together for a in ("--set", f"{s['name']}={v}")]
    process = subprocess.Popen([program, *arguments, "--lock"])
    try:
        window = None
        end = time.monotonic() + TIMEOUT
        while window is None and time.monotonic() < end:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == process.pid and app.childCount:
                    window = app.getChildAtIndex(0)
            time.sleep(0.1)
        if window is None:
            fail(f"{name}: no window heard within {TIMEOUT} s")
            return
        time.sleep(0.5)  # the presets are applied before the window shows; let it settle
        nodes = list(descendants(window))
        for setting, value in together:
            caption = plain(setting["opschrift"])
            role = {"getalveld": pyatspi.ROLE_TEXT, "vinkje": pyatspi.ROLE_CHECK_BOX,
                    "keuzerondje": pyatspi.ROLE_RADIO_BUTTON}[setting["soort"]]
            found = [n for n in nodes if n.getRole() == role and heard_as(n, caption, pyatspi)]
            label = f"{name} {setting['name']} ({caption})"
            if len(found) != 1:
                fail(f"{label}: {len(found)} controls heard by that name")
                continue
            control = found[0]
            states = control.getState()
            if role == pyatspi.ROLE_TEXT:
                text = control.queryText()
                shown = text.getText(0, text.characterCount)
            else:
                shown = "on" if states.contains(pyatspi.STATE_CHECKED) else "off"
            if shown != value:
                fail(f"{label}: shows '{shown}', preset '{value}'")
            if states.contains(pyatspi.STATE_SENSITIVE):
                fail(f"{label}: not locked")
        print(f"{name}: {len(together)} presets read back, all locked")
    finally:
        process.terminate()
        process.wait(timeout=10)


def main():
    screen = sys.argv[1] == "--screen"
    folder, programs = sys.argv[2 if screen else 1], sys.argv[3 if screen else 2:]
    for name in programs:
        program = os.path.join(folder, name)
        together = check_without_screen(program)
        print(f"{name}: every setting checked at its default and at another value, "
              f"every rung of its ladder as presets")
        if screen:
            read_back(program, together)
    if failures:
        sys.exit(f"{len(failures)} failures")


if __name__ == "__main__":
    main()
