"""What the screen-reader test scripts share: finding the program and its
objects in the AT-SPI tree, and typing on its window."""
import subprocess
import time

import pyatspi


def find_application(name, seconds):
    """The AT-SPI application of that name, waiting up to seconds for it."""
    deadline = time.monotonic() + seconds
    while True:
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name:
                return application
        if time.monotonic() >= deadline:
            return None
        time.sleep(0.2)


def find(root, test, depth=10):
    """The first object under root, breadth first, that passes test."""
    level = [root]
    for _ in range(depth):
        following = []
        for node in level:
            for child in node:
                if child is None:
                    continue
                if test(child):
                    return child
                # The board's 144 cells hold nothing more to look at.
                if child.getRole() != pyatspi.ROLE_TABLE:
                    following.append(child)
        level = following
    return None


def named(role, name):
    return lambda node: node.getRole() == role and node.name == name


def of_role(role):
    return lambda node: node.getRole() == role


def key(name, pause=0.0):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
    if pause:
        time.sleep(pause)
