"""A pupil's round in the installed Delen, heard and done through the desktop's accessibility bus
as a screen reader does: the task of row 1 is read as text, an answer typed into its field (on
the screen's keyboard, with xdotool), the sheet checked, and the verdict and the score read as
text. Runs under scripts/accessibility-bus.sh, with the program to start as its argument."""

import subprocess
import sys
import time

import pyatspi

from heard import descendants

TIMEOUT = 20  # seconds for the program to show itself, and for each change to be heard


def wait_for(what, find):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"not heard within {TIMEOUT} s: {what}")


def window_of(caption_start):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for window in app:
            if window is not None and window.name.startswith(caption_start):
                return window
    return None


def first(window, test):
    return next((n for n in descendants(window) if test(n)), None)


def main():
    program = subprocess.Popen([sys.argv[1]])
    try:
        window = wait_for("the window Delen", lambda: window_of("Delen"))
        if window.getRole() != pyatspi.ROLE_FRAME:
            sys.exit(f"the window is heard as {window.getRoleName()}, not as a window")

        field = wait_for("the field Antwoord 1",
                         lambda: first(window, lambda n: n.name == "Antwoord 1"))
        task = field.description
        print(f"row 1: {task}")
        dividend, divisor = task.split(" gedeeld door ")
        quotient = int(dividend) // int(divisor)
        if quotient * int(divisor) != int(dividend):
            sys.exit(f"not a whole quotient, as the default settings make: {task}")

        # Typed as a pupil types, on the screen's own mouse and keyboard (the registry here does
        # not move the pointer): a click where assistive technology says the field is drawn (the
        # screen has no window manager to give the window the focus), then keys.
        extents = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                        str(extents.y + extents.height // 2), "click", "1"], check=True)
        wait_for("the focus in Antwoord 1",
                 lambda: True if field.getState().contains(pyatspi.STATE_FOCUSED) else None)
        subprocess.run(["xdotool", "type", str(quotient)], check=True)
        typed = wait_for("the typed answer", lambda: (
            lambda t: t if t == str(quotient) else None)(
                field.queryText().getText(0, -1)))
        print(f"typed: {typed}")

        check = first(window, lambda n: n.name == "CONTROLEER")
        if check is None or check.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            sys.exit("no button CONTROLEER")
        check.queryAction().doAction(0)

        verdict = wait_for("the verdict of row 1", lambda: (
            lambda d: d if d.endswith(", goed") else None)(field.description))
        print(f"verdict: {verdict}")
        wait_for("the mark GOED", lambda: first(window, lambda n: n.name == "GOED"))
        score = first(window,
                      lambda n: n.description == "Aantal behaalde punten in huidige reeks.")
        if score is None:
            sys.exit("no score label")
        points = wait_for("one point", lambda: score.name if score.name == "1" else None)
        print(f"score: {points}")
    finally:
        program.terminate()
        program.wait(10)


if __name__ == "__main__":
    main()
