"""A private X11 desktop, Xvfb with openbox, and a user's hands and eyes on it."""

import os
import re
import subprocess
import tempfile
import time
from pathlib import Path

from Xlib import XK, X, display, error
from Xlib.ext import xtest
from Xlib.protocol import event

PATIENCE = 30  # seconds; reached only when something is wrong


def wait_for(condition, what, interval=0.005):
    """Returns the first true value of condition()."""
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        try:
            if value := condition():
                return value
        except (error.BadWindow, error.BadDrawable, error.BadMatch):
            pass  # a window went away, or is not on the screen yet
        time.sleep(interval)
    raise TimeoutError(f"gave up waiting for {what}")


def resident_mib(process):
    status = Path(f"/proc/{process.pid}/status").read_text()
    return int(re.search(r"VmRSS:\s+(\d+)", status)[1]) / 1024


class Desktop:
    def __init__(self, size="1920x1200"):
        self._folder = tempfile.TemporaryDirectory()
        self._processes = []
        self.folder = Path(self._folder.name)
        self.home = self.folder / "home"
        self.home.mkdir()
        inherited = {name: value for name, value in os.environ.items() if name == "PATH" or "SAN_" in name}
        self.environment = {**inherited, "LANG": "C.UTF-8", "HOME": str(self.home),
                            "XDG_RUNTIME_DIR": str(self.folder), "XDG_CACHE_HOME": str(self.folder),
                            "DBUS_SESSION_BUS_ADDRESS": "disabled:"}
        try:
            self._start_servers(size)
        except BaseException:
            self.stop()
            raise

    def _start_servers(self, size):
        xvfb = self.start(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", size + "x24"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        with xvfb.stdout as number:
            self.environment["DISPLAY"] = ":" + number.readline().decode().strip()
        self.x = display.Display(self.environment["DISPLAY"])
        self.root = self.x.screen().root
        # Where the answers that wait_idle() asks for arrive.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self._probe = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, event_mask=X.PropertyChangeMask)
        ready = self.folder / "ready"
        self.start(["openbox", "--sm-disable", "--startup", f"touch {ready}"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(ready.exists, "the window manager")

    def start(self, command, **options):
        process = subprocess.Popen(command, env=self.environment, cwd=self.home, **options)
        self._processes.append(process)
        return process

    def stop(self):
        for process in reversed(self._processes):
            process.terminate()
            process.wait()
        self._folder.cleanup()

    def property(self, window, name):
        found = window.get_full_property(self.x.get_atom(name), X.AnyPropertyType)
        return found.value if found else ()

    def windows(self):
        """From the bottom of the stack up."""
        return [self.x.create_resource_object("window", number)
                for number in self.property(self.root, "_NET_CLIENT_LIST_STACKING")]

    def title(self, window):
        return bytes(self.property(window, "_NET_WM_NAME")).decode()

    def atoms(self, window, name):
        return {self.x.get_atom_name(atom) for atom in self.property(window, name)}

    def active(self):
        """The window that has the keyboard, if any."""
        focus = self.x.get_input_focus().focus
        return focus if focus in self.windows() else None

    def wait_active(self, title):
        def found():
            window = self.active()
            return window if window and self.title(window) == title else None

        window = wait_for(found, f"the window {title!r}")
        self.wait_idle(window)
        return window

    def activate(self, window):
        from_a_task_bar = 2
        self._tell_manager(window, "_NET_ACTIVE_WINDOW", from_a_task_bar)
        wait_for(lambda: self.active() == window, "a window to become active")
        self.wait_idle(window)

    def wait_idle(self, window):
        """Until the window's program and the window manager have dealt with all that was sent to them.

        They pass requests for the focus back and forth, and input sent meanwhile can go astray."""
        for _ in range(3):
            self._tell_program(window, "_NET_WM_PING")
            wait_for(lambda: self._received(X.ClientMessage) or window not in self.windows(),
                     "the program to answer", interval=0.001)
            self._tell_manager(self._probe, "_NET_REQUEST_FRAME_EXTENTS", 0)
            wait_for(lambda: self._received(X.PropertyNotify), "the window manager to answer", interval=0.001)

    def _received(self, kind):
        return kind in [self.x.next_event().type for _ in range(self.x.pending_events())]

    def _message(self, window, kind, *data):
        return event.ClientMessage(window=window, client_type=self.x.get_atom(kind),
                                   data=(32, [*data, 0, 0, 0, 0][:5]))

    def _tell_manager(self, window, request, argument):
        self.root.send_event(self._message(window, request, argument), event_mask=X.SubstructureRedirectMask)
        self.x.sync()

    def _tell_program(self, window, protocol):
        message = self._message(window, "WM_PROTOCOLS", self.x.get_atom(protocol), X.CurrentTime, window.id)
        window.send_event(message, onerror=error.CatchError(error.BadWindow))
        self.x.sync()

    def ask_to_close(self, window):
        """What the close box does."""
        self._tell_program(window, "WM_DELETE_WINDOW")

    def close(self, window):
        self.ask_to_close(window)
        self.wait_gone(window)

    def wait_gone(self, window):
        wait_for(lambda: window not in self.windows(), "a window to close")

    def pixels(self, window, x, y, width=1, height=1):
        """Colours as 0xRRGGBB, row by row."""
        data = window.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFF).data
        return memoryview(data).cast("I").tolist()

    def move(self, window, x, y):
        place = self.root.translate_coords(window, x, y)
        xtest.fake_input(self.x, X.MotionNotify, x=place.x, y=place.y)
        self.x.sync()

    def button(self, down, number=1):
        xtest.fake_input(self.x, X.ButtonPress if down else X.ButtonRelease, number)
        self.x.sync()

    def click(self, window, x, y, number=1):
        self.move(window, x, y)
        self.button(True, number)
        self.button(False, number)
        self.wait_idle(window)

    def start_drag(self, window, x, y):
        """Presses the button and pulls until the program starts its first drag. The button stays down."""
        self.move(window, x, y)
        self.button(True)
        self.move(window, x + 30, y)
        wait_for(lambda: self.x.get_selection_owner(self.x.get_atom("XdndSelection")), "a drag to start")
        self.wait_idle(window)

    def press(self, *chords):
        """Each chord is a key's name, or several joined by +."""
        for chord in chords:
            codes = [self.x.keysym_to_keycode(XK.string_to_keysym(name)) for name in chord.split("+")]
            for code in codes:
                xtest.fake_input(self.x, X.KeyPress, code)
            for code in reversed(codes):
                xtest.fake_input(self.x, X.KeyRelease, code)
        self.x.sync()

    def choose(self, window, path):
        """Chooses a command by keyboard. The path counts from 0: the menu, then an item at each level."""
        self.activate(window)
        self.press("F10", *(["Right"] * path[0] or ["Down"]))  # either way, onto the menu's first item
        for position in path[1:]:
            self.press(*["Down"] * position, "Return")
