"""The real executable on a real desktop, driven from outside by pointer and keyboard."""

import os
import random
import shutil
import unittest
from pathlib import Path

from Xlib import error

from desktop import PATIENCE, Desktop, resident_mib, wait_for

PALE_GREEN = 0xC0FFC0

# Menu commands, by position.
GENERAL_FACTS = (0, 0)
CLIMATE = (0, 1, 2)
CUISINE = (0, 8, 1)
QUIZ, FLAGS, ALPHABET, ABOUT, AUTHOR = ((1, position) for position in range(5))
BACKGROUND = (0, 0)

# Places in the colour picker.
BASIC_RED, SAMPLE = (53, 115), (276, 300)

# One command for each of the 47 windows: (0, 3, 0, 1) is left out, being a second way to (0, 2, 2).
EVERY_WINDOW = [
    GENERAL_FACTS, (0, 3, 0, 0), (0, 3, 0, 2), *((0, 3, item) for item in range(1, 9)),
    *((0, menu, item) for menu, items in {1: 7, 2: 8, 4: 2, 5: 4, 6: 5, 7: 2, 8: 3}.items()
      for item in range(items)),
    QUIZ, FLAGS, ALPHABET, ABOUT, AUTHOR,
]


class DesktopTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.stop)

    def start(self, *arguments, executable=os.environ["VELISTRA"]):
        self.program = self.desktop.start([executable, *arguments])
        self.main = self.desktop.wait_active("Велистра")

    def open(self, command, window=None):
        """Chooses a command, of the main window unless told otherwise, and returns what it opens."""
        desktop = self.desktop
        before = desktop.windows()
        desktop.choose(window or self.main, command)
        opened = wait_for(lambda: (active := desktop.active()) not in before and active,
                          f"the window of command {command}")
        desktop.wait_idle(opened)
        return opened

    def wait_colour(self, window, x, y, colour):
        wait_for(lambda: self.desktop.pixels(window, x, y) == [colour], f"colour {colour:06x}")

    def assert_ends_with(self, status):
        self.assertEqual(self.program.wait(PATIENCE), status)


class Lifecycle(DesktopTest):
    def test_windows_are_independent_and_the_last_one_ends_the_process(self):
        desktop = self.desktop
        self.start("-title", "Other", "-platform", "nonsense")
        self.assertEqual(desktop.windows(), [self.main])

        windows = {self.main: True}
        for command, in_task_bar in {CLIMATE: True, CUISINE: False, QUIZ: False, FLAGS: True,
                                     ALPHABET: True, ABOUT: False, AUTHOR: False}.items():
            windows[self.open(command)] = in_task_bar
        for window, in_task_bar in windows.items():
            with self.subTest(desktop.title(window)):
                states = desktop.atoms(window, "_NET_WM_STATE")
                self.assertEqual("_NET_WM_STATE_SKIP_TASKBAR" not in states, in_task_bar)
                self.assertIsNone(window.get_wm_transient_for())
                self.assertEqual(window.get_wm_class(), ("velistra", "velistra"))
                self.assertNotIn("_NET_WM_ACTION_RESIZE", desktop.atoms(window, "_NET_WM_ALLOWED_ACTIONS"))

        desktop.choose(self.main, CUISINE)
        cuisine = desktop.wait_active("Кухня")
        wait_for(lambda: desktop.windows()[-1] == cuisine, "the article to come to the front")
        self.assertEqual(len(desktop.windows()), len(windows))

        for window in windows.keys() - {cuisine}:
            desktop.close(window)
        desktop.close(self.open(BACKGROUND, cuisine))
        desktop.close(cuisine)
        self.assert_ends_with(0)

    def test_pickers_of_two_windows_close_in_any_order_and_leave_no_file(self):
        desktop = self.desktop
        self.start()
        articles = [self.open(GENERAL_FACTS), self.open(CLIMATE)]
        pickers = [self.open(BACKGROUND, article) for article in articles]
        desktop.close(self.main)

        for article, picker, code in zip(articles, pickers, ["123456", "fedcba"]):
            desktop.activate(picker)
            desktop.press("Alt_L+h", "Control_L+a", "Shift_L+numbersign", *code, "Return")
            desktop.wait_gone(picker)
            desktop.activate(article)
            self.wait_colour(article, 2, 100, int(code, 16))
            desktop.close(article)
        self.assert_ends_with(0)
        self.assertEqual(list(desktop.home.rglob("*")), [])


class Drags(DesktopTest):
    def setUp(self):
        super().setUp()
        # The sanitizers do not see into Qt, so have glibc spoil freed memory; it spares what it caches.
        self.desktop.environment["GLIBC_TUNABLES"] = "glibc.malloc.perturb=165:glibc.malloc.tcache_count=0"

    def drag_text(self, article):
        self.desktop.press("Control_L+a")
        self.desktop.start_drag(article, 100, 60)
        return article

    def drag_colour(self, article):
        picker = self.open(BACKGROUND, article)
        self.desktop.start_drag(picker, *BASIC_RED)
        return picker

    def test_closing_a_window_ends_its_drag_and_nothing_else(self):
        desktop = self.desktop
        for drag, main_stays in [(self.drag_text, True), (self.drag_text, False), (self.drag_colour, True)]:
            with self.subTest(drag.__name__, main_stays=main_stays):
                self.start()
                article = self.open(CLIMATE)
                if not main_stays:
                    desktop.close(self.main)
                    desktop.activate(article)
                before = desktop.windows()

                source = drag(article)
                desktop.press("Alt_L+F4")
                desktop.wait_gone(source)
                desktop.button(False)

                if main_stays:
                    desktop.close(self.open(ABOUT))
                self.assertCountEqual(desktop.windows(), set(before) - {source})
                if source != article:
                    self.wait_colour(article, 2, 100, PALE_GREEN)
                for window in desktop.windows():
                    desktop.close(window)
                self.assert_ends_with(0)

    def test_a_drag_outlives_the_closing_of_another_window(self):
        desktop = self.desktop
        self.start()
        picker = self.drag_colour(self.open(CLIMATE))
        desktop.close(self.main)
        desktop.move(picker, *SAMPLE)
        desktop.wait_idle(picker)
        desktop.button(False)
        self.wait_colour(picker, *SAMPLE, 0xFF0000)


class Games(DesktopTest):
    def test_the_quiz_gives_its_verdict_and_holds_up_every_window(self):
        desktop = self.desktop
        self.start()
        quiz = self.open(QUIZ)
        desktop.click(quiz, 23, 64)
        desktop.click(quiz, 416, 516)
        verdict = desktop.wait_active("итоги")

        desktop.ask_to_close(self.main)
        desktop.wait_idle(self.main)
        desktop.activate(verdict)
        desktop.press("Return")
        desktop.wait_gone(verdict)
        desktop.wait_active("Знаете ли вы Грецию?")
        self.assertCountEqual(desktop.windows(), [self.main, quiz])

    def test_a_flag_flees_without_a_trace_and_the_greek_one_answers(self):
        desktop = self.desktop
        self.start()
        desktop.move(desktop.root, 0, 0)
        flags = self.open(FLAGS)
        self.wait_colour(flags, 5, 5, PALE_GREEN)
        british = desktop.pixels(flags, 456, 304, 48, 48)

        desktop.move(flags, 440, 370)
        desktop.move(flags, 480, 328)
        wait_for(lambda: set(desktop.pixels(flags, 456, 304, 48, 48)) == {PALE_GREEN}, "the flag to leave")
        # The first place of the sequence; the rows above these lie beneath the labels.
        wait_for(lambda: desktop.pixels(flags, 318, 52 + 38, 48, 10) == british[38 * 48:], "the flag to land")

        desktop.click(flags, 336, 248)
        desktop.close(desktop.wait_active("Greece"))


class Failure(DesktopTest):
    def test_a_window_that_cannot_be_built_is_reported_once_and_ends_the_process(self):
        # A copy of the program that sees only some of Qt's picture decoders.
        desktop = self.desktop
        executable = shutil.copy(os.environ["VELISTRA"], desktop.folder)
        (desktop.folder / "qt.conf").write_text("[Paths]\nPlugins=plugins\n")
        installed, plugins = Path(os.environ["QT_PLUGINS"]), desktop.folder / "plugins"
        (plugins / "imageformats").mkdir(parents=True)
        (plugins / "platforms").symlink_to(installed / "platforms")

        self.program = desktop.start([executable])
        desktop.close(desktop.wait_active("Ошибка"))
        self.assert_ends_with(1)

        for decoder in ["imageformats/libqjpeg.so", "imageformats/libqico.so"]:
            (plugins / decoder).symlink_to(installed / decoder)
        self.start(executable=executable)
        report = self.open(ALPHABET)
        self.assertEqual(desktop.title(report), "Ошибка")
        desktop.close(report)
        self.assert_ends_with(1)


class Endurance(DesktopTest):
    KEYS = ["Tab", "Shift_L+Tab", "Return", "space", "Escape", "Alt_L", "F10", "Up", "Down", "Down", "Left",
            "Right", "Next", "Prior", "Shift_L+Next", "Control_L+End", "Control_L+a", "Control_L+c",
            "Control_L+v", "Control_L+z", "Delete", "BackSpace", "Menu", "a", "7"]

    def act_at_random(self, chance):
        desktop = self.desktop
        window = wait_for(desktop.active, "an active window")
        if chance.random() < 0.5:
            desktop.press(chance.choice(self.KEYS))
            desktop.wait_idle(window)
        else:
            size = window.get_geometry()
            desktop.click(window, chance.randrange(size.width), chance.randrange(size.height),
                          chance.choice([1, 1, 1, 2, 3, 4, 5]))

    def test_random_clicks_and_keys_crash_nothing(self):
        desktop = self.desktop
        chance = random.Random(int(os.environ.get("SEED", 1)))
        # One window of each design; the main window's own commands come last.
        for command in [CLIMATE, CUISINE, QUIZ, FLAGS, ALPHABET, ABOUT, AUTHOR, None]:
            self.start()
            if command:
                self.open(command)
                desktop.close(self.main)
            for _ in range(300):
                try:
                    self.act_at_random(chance)
                except (error.BadWindow, error.BadDrawable):
                    pass  # a picker or a message box has just closed

            def close_another():
                desktop.press("Escape")
                for window in desktop.windows():
                    desktop.ask_to_close(window)
                return self.program.poll() is not None

            wait_for(close_another, "the program to end", interval=0.05)
            self.assert_ends_with(0)
            wait_for(lambda: not desktop.windows(), "an empty desktop")


class Footprint(DesktopTest):
    def test_all_windows_fit_in_memory_and_rounds_of_them_do_not_grow_it(self):
        self.start()
        peaks = []
        for _ in range(8):
            windows = [self.open(command) for command in EVERY_WINDOW]
            self.assertEqual(len(self.desktop.windows()), 48)
            peaks.append(resident_mib(self.program))
            for window in windows:
                self.desktop.close(window)
        print("MiB resident with all windows open:", *(f"{peak:.1f}" for peak in peaks))
        self.assertLess(max(peaks), 120)
        # The first rounds fill the font caches.
        self.assertLess(peaks[-1] - peaks[2], 1)


if __name__ == "__main__":
    unittest.main()
