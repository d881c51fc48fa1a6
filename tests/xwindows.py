#!/usr/bin/env python3
"""What the window tests ask of X: where a window is, what its picture shows in the screen file that Xvfb keeps (read
from the file alone, as a client reading the screen would keep an X server from resetting), and messages to a window or
its window manager.

    xwindows.py geometry WINDOW        "outside X Y WIDTH HEIGHT" for the frame around the window, borders and all,
                                       "inside X Y WIDTH HEIGHT" for the window itself, and "shown" or "hidden"
    xwindows.py picture WINDOW SCREEN  whether the inside is "black" or "drawn", and "centred" if its middle is drawn
                                       and the middle of its left or its top edge is the letterbox's black
    xwindows.py edges WINDOW SCREEN    the edges of the inside (left, top, right, bottom) that are the letterbox's black
                                       all along their middle half; nothing when the picture fills the window
    xwindows.py dark-rows WINDOW SCREEN
                                       the rows of the picture (the letterbox left out) that are darker than the rows
                                       above and below them all across its width
    xwindows.py skip-showing WINDOW SCREEN
                                       exits with 0 if the blue "Skip" button of the victory sequence shows at the
                                       bottom of a 540 x 960 picture
    xwindows.py shows-a-picture SCREEN exits with 0 if anything but the black of the root window shows
    xwindows.py leave-full-screen WINDOW
                                       asks the window manager to take the window out of full screen, as its own
                                       controls and pagers do
    xwindows.py close WINDOW           asks the window manager to close the window, as its frame's close button does

The leak test imports it for delete_window.
"""

import ctypes
import mmap
import struct
import sys

_x = ctypes.cdll.LoadLibrary("libX11.so.6")
_ulong, _uint, _int = ctypes.c_ulong, ctypes.c_uint, ctypes.c_int
_x.XOpenDisplay.restype = ctypes.c_void_p
_x.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x.XCloseDisplay.argtypes = _x.XFlush.argtypes = [ctypes.c_void_p]
_x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, _int]
_x.XInternAtom.restype = _ulong
_x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x.XDefaultRootWindow.restype = _ulong
_x.XQueryTree.argtypes = [ctypes.c_void_p, _ulong] + [ctypes.POINTER(_ulong)] * 2 + [
    ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(_uint)]
_x.XGetGeometry.argtypes = [ctypes.c_void_p, _ulong, ctypes.POINTER(_ulong)] + [ctypes.POINTER(_int)] * 2 + [
    ctypes.POINTER(_uint)] * 4
_x.XTranslateCoordinates.argtypes = [ctypes.c_void_p, _ulong, _ulong, _int, _int] + [ctypes.POINTER(_int)] * 2 + [
    ctypes.POINTER(_ulong)]


class _Attributes(ctypes.Structure):
    _fields_ = [(name, _int) for name in ("x", "y", "width", "height", "border", "depth")] + [
        ("visual", ctypes.c_void_p), ("root", _ulong)] + [
        (name, _int) for name in ("kind", "bit_gravity", "win_gravity", "backing_store")] + [
        ("backing_planes", _ulong), ("backing_pixel", _ulong), ("save_under", _int), ("colormap", _ulong),
        ("map_installed", _int), ("map_state", _int), ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", _int), ("screen", ctypes.c_void_p)]


_x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, _ulong, ctypes.POINTER(_Attributes)]


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", _int), ("serial", _ulong), ("send_event", _int), ("display", ctypes.c_void_p),
                ("window", _ulong), ("message_type", _ulong), ("format", _int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("message", _ClientMessage), ("size", ctypes.c_long * 24)]


_x.XSendEvent.argtypes = [ctypes.c_void_p, _ulong, _int, ctypes.c_long, ctypes.POINTER(_Event)]


class Display:
    """A connection to the X server, by its name (DISPLAY's when none is given), closed at the end of a with block."""

    def __init__(self, name=None):
        self.handle = _x.XOpenDisplay(name.encode() if name else None)
        if not self.handle:
            sys.exit(f"xwindows: cannot open the display {name or ''}".rstrip())

    def __enter__(self):
        return self

    def __exit__(self, *_):
        _x.XCloseDisplay(self.handle)

    def atom(self, name):
        return _x.XInternAtom(self.handle, name.encode(), 0)

    def send_message(self, window, message_type, data, to_window_manager):
        """A client message about WINDOW: to the window manager, through the root window, or to the window itself."""
        event = _Event()
        message = event.message
        client_message = 33
        message.type, message.send_event, message.display, message.window = client_message, 1, self.handle, window
        message.message_type, message.format = self.atom(message_type), 32
        message.data[:len(data)] = data
        substructure_notify_and_redirect = (1 << 19) | (1 << 20)
        if to_window_manager:
            destination, mask = _x.XDefaultRootWindow(self.handle), substructure_notify_and_redirect
        else:
            destination, mask = window, 0
        _x.XSendEvent(self.handle, destination, 0, mask, ctypes.byref(event))
        _x.XFlush(self.handle)

    def geometry(self, window):
        """The root, the place in the parent and the size, borders and all."""
        root, at, size, border, depth = _ulong(), [_int(), _int()], [_uint(), _uint()], _uint(), _uint()
        _x.XGetGeometry(self.handle, window, root, at[0], at[1], size[0], size[1], border, depth)
        return root.value, [v.value for v in at], [v.value + 2 * border.value for v in size]

    def inside(self, window):
        """X, Y, WIDTH, HEIGHT of the window on the screen."""
        root, _, size = self.geometry(window)
        at, ignored = [_int(), _int()], _ulong()
        _x.XTranslateCoordinates(self.handle, window, root, 0, 0, at[0], at[1], ignored)
        return [at[0].value, at[1].value] + size

    def outside(self, window):
        """X, Y, WIDTH, HEIGHT of the window's frame, the outermost window below the root that holds it."""
        root = self.geometry(window)[0]
        frame, parent, count = window, _ulong(), _uint()
        while True:
            _x.XQueryTree(self.handle, frame, _ulong(), parent, ctypes.c_void_p(), count)
            if parent.value == root:
                break
            frame = parent.value
        _, at, size = self.geometry(frame)
        return at + size

    def is_shown(self, window):
        attributes = _Attributes()
        _x.XGetWindowAttributes(self.handle, window, ctypes.byref(attributes))
        return attributes.map_state == 2  # IsViewable


def leave_full_screen(display, window):
    remove, from_pager = 0, 2
    display.send_message(window, "_NET_WM_STATE", [remove, display.atom("_NET_WM_STATE_FULLSCREEN"), 0, from_pager],
                         to_window_manager=True)


def close(display, window):
    now, from_pager = 0, 2
    display.send_message(window, "_NET_CLOSE_WINDOW", [now, from_pager], to_window_manager=True)


def delete_window(display, window):
    """WM_DELETE_WINDOW, sent to the window itself, as a window manager's close button does."""
    display.send_message(window, "WM_PROTOCOLS", [display.atom("WM_DELETE_WINDOW")], to_window_manager=False)


class Screen:
    """The screen that Xvfb keeps in a file (-fbdir), in the X window dump format: 32 bits a pixel, blue first."""

    def __init__(self, path):
        with open(path, "rb") as file:
            self.data = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        header = struct.unpack(">25I", self.data[:100])
        # The header, then 12 bytes for each colour of the colour map, then the pixels.
        self.pixels, self.row_bytes = header[0] + 12 * header[19], header[12]
        self.width, self.height = header[4], header[5]

    def rgb(self, x, y):
        offset = self.pixels + y * self.row_bytes + 4 * x
        blue, green, red = self.data[offset:offset + 3]
        return red, green, blue

    def is_all_black(self):
        shown = self.data[self.pixels:]
        return shown.count(0) == len(shown)


class Picture:
    """The part of the screen that a window covers, in the window's own pixels."""

    def __init__(self, screen, inside):
        self.screen = screen
        self.left, self.top, self.width, self.height = inside

    def rgb(self, x, y):
        return self.screen.rgb(self.left + x, self.top + y)

    def is_black(self, x, y):
        return self.rgb(x, y) == (0, 0, 0)

    def drawn(self):
        return any(not self.is_black(x, y) for y in range(0, self.height, 4) for x in range(0, self.width, 4))

    def centred(self):
        middle_x, middle_y = self.width // 2, self.height // 2
        return not self.is_black(middle_x, middle_y) and (self.is_black(2, middle_y) or self.is_black(middle_x, 2))

    def black_edges(self):
        """The edges whose outermost two pixels are black all along their middle half."""
        def black(points):
            return all(self.is_black(x, y) for x, y in points)
        across, down = range(self.width // 4, 3 * self.width // 4), range(self.height // 4, 3 * self.height // 4)
        edges = {
            "left": [(x, y) for x in (0, 1) for y in down],
            "top": [(x, y) for y in (0, 1) for x in across],
            "right": [(x, y) for x in (self.width - 2, self.width - 1) for y in down],
            "bottom": [(x, y) for y in (self.height - 2, self.height - 1) for x in across],
        }
        return [name for name, points in edges.items() if black(points)]

    def dark_rows(self):
        def brightness(x, y):
            return sum(self.rgb(x, y))
        # The letterbox is black all along; the picture is what is not.
        columns = [x for x in range(self.width) if any(brightness(x, y) for y in range(0, self.height, 8))]
        rows = [y for y in range(self.height) if any(brightness(x, y) for x in range(0, self.width, 8))]
        if not columns or not rows:
            return []
        return [y for y in range(rows[0] + 1, rows[-1]) if all(
            brightness(x, y) < brightness(x, y - 1) and brightness(x, y) < brightness(x, y + 1)
            for x in range(columns[0], columns[-1] + 1))]

    def skip_showing(self):
        def is_blue(x, y):
            red, green, blue = self.rgb(x, y)
            return blue > red + 80 and blue > green + 20
        probes = [(x, y) for x in range(150, 391, 4) for y in range(850, 901, 4)]
        return sum(is_blue(x, y) for x, y in probes) > len(probes) // 2


def main(command, *arguments):
    if command == "shows-a-picture":
        return 1 if Screen(arguments[0]).is_all_black() else 0
    with Display() as display:
        window = int(arguments[0])
        if command == "geometry":
            print("outside", *display.outside(window))
            print("inside", *display.inside(window))
            print("shown" if display.is_shown(window) else "hidden")
        elif command == "leave-full-screen":
            leave_full_screen(display, window)
        elif command == "close":
            close(display, window)
        else:
            picture = Picture(Screen(arguments[1]), display.inside(window))
            if command == "picture":
                print(("drawn" if picture.drawn() else "black") + (" centred" if picture.centred() else ""))
            elif command == "edges":
                print(*picture.black_edges())
            elif command == "dark-rows":
                print(*picture.dark_rows())
            elif command == "skip-showing":
                return 0 if picture.skip_showing() else 1
            else:
                sys.exit(f"xwindows: no command {command}")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
