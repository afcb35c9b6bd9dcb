#!/usr/bin/python3
"""The Linux window as a screen reader meets it, through AT-SPI.

    tests/qt/atspi_names.py <parvelo> [--walk]

The program's window goes on the display that DISPLAY names, or, where none is named, on
an Xvfb display of its own (scripts/with-xvfb).

On a private session bus, which starts the accessibility bus, it starts the program, reads the program's tree from the bus, and
checks what a screen reader would say: every edit box by its caption, the links and the
banner as links, the calculator button without its line break, the separators silent.
--walk also prints the whole tree, one role and name a line.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402


def tree(node, out):
    out.append((node.get_role_name(), node.get_name()))
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child:
            tree(child, out)
    return out


def application(name, deadline, program):
    """The program's tree once it has registered and shows its links, or None."""
    while time.time() < deadline and program.poll() is None:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app and app.get_name() == name:
                nodes = tree(app, [])
                if sum(role == 'link' for role, _ in nodes) >= 9:
                    return nodes
        time.sleep(0.1)
    return None


def main():
    # The accessibility bus and its registry, started by the session bus on this first
    # question, before the program asks for them.
    Atspi.get_desktop(0).get_child_count()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_QPA_PLATFORM='xcb')
    program = subprocess.Popen([sys.argv[1]], env=env, stderr=subprocess.DEVNULL)
    walk = '--walk' in sys.argv[2:]
    try:
        nodes = application('Parvelo', time.time() + 30, program)
        if nodes is None and program.poll() is not None:
            print(f'atspi: the program ended (status {program.returncode}) before it appeared; '
                  f'does the display {os.environ.get("DISPLAY")} answer?')
            return 1
        if nodes is None:
            print('atspi: the program did not appear on the accessibility bus')
            return 1
        if walk:
            for role, name in nodes:
                print(f'{role}: {name}'.replace('\n', ' / '))
        texts = [name for role, name in nodes if role == 'text']
        links = [name for role, name in nodes if role == 'link']
        buttons = [name for role, name in nodes if role == 'push button']
        separators = [name for role, name in nodes if role == 'separator']
        wanted = {
            'edit boxes named by their captions, each its own': (
                len(texts) == 19 and len(set(texts)) == 19
                and {'屏长(米):', '屏高(米):', '成本约(元):', '工程总价(元):'} <= set(texts)),
            'the banner and the eight links as links': (
                links[0] == 'LED电子屏预算工具' and links[1:3] == ['官方主页', '下载新版本']
                and len(links) == 9),
            'the calculator button without its line break': '调用系统计算器' in buttons,
            'the separators silent': separators == ['', '', ''],
        }
        for what, holds in wanted.items():
            print(f"atspi: {'ok' if holds else 'FAILED'}: {what}")
        if not all(wanted.values()):
            print(f'atspi: texts {texts}\natspi: links {links}\natspi: separators {separators}')
            return 1
        return 0
    finally:
        program.kill()
        program.wait()


def on_a_private_bus():
    """Runs this script again on a session bus of its own, in a runtime folder of its own,
    and ends whatever the accessibility bus left running there."""
    runtime = tempfile.mkdtemp(prefix='parvelo-atspi-')
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, PARVELO_ATSPI_BUS='1')
    try:
        return subprocess.call(['dbus-run-session', '--', sys.executable, __file__, *sys.argv[1:]],
                               env=env, stderr=subprocess.DEVNULL)
    finally:
        subprocess.call(['pkill', '-f', runtime])
        shutil.rmtree(runtime, ignore_errors=True)


if not os.environ.get('DISPLAY'):
    # No display named: one of its own, for as long as this runs.
    with_xvfb = os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../scripts/with-xvfb')
    os.execv(with_xvfb, [with_xvfb, sys.executable, os.path.abspath(__file__), *sys.argv[1:]])
sys.exit(main() if os.environ.get('PARVELO_ATSPI_BUS') else on_a_private_bus())
