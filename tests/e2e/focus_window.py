"""A small window of another program that holds the keyboard focus and writes each key press it
receives to a file, one line each with the key's name ("Next", "Control_L"): what a picture
viewer in front of Orvane would get.
Usage: focus_window.py LOG. Prints its window id once it has the focus."""
import ctypes
import ctypes.util
import sys

KEY_PRESS, MAP_NOTIFY = 2, 19
KEY_PRESS_MASK, STRUCTURE_NOTIFY_MASK = 1 << 0, 1 << 17
REVERT_TO_PARENT = 2


class KeyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("root", ctypes.c_ulong),
                ("subwindow", ctypes.c_ulong), ("time", ctypes.c_ulong), ("x", ctypes.c_int), ("y", ctypes.c_int),
                ("x_root", ctypes.c_int), ("y_root", ctypes.c_int), ("state", ctypes.c_uint),
                ("keycode", ctypes.c_uint), ("same_screen", ctypes.c_int)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("key", KeyEvent), ("pad", ctypes.c_long * 24)]


x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 3 + \
    [ctypes.c_ulong] * 2
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XStoreName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XLookupKeysym.argtypes = [ctypes.POINTER(KeyEvent), ctypes.c_int]
x11.XLookupKeysym.restype = ctypes.c_ulong
x11.XKeysymToString.argtypes = [ctypes.c_ulong]
x11.XKeysymToString.restype = ctypes.c_char_p

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no display")
window = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), 0, 0, 200, 100, 0, 0, 0xFFFFFF)
x11.XSelectInput(display, window, KEY_PRESS_MASK | STRUCTURE_NOTIFY_MASK)
x11.XStoreName(display, window, b"focus holder")
x11.XMapWindow(display, window)
x11.XFlush(display)
event = Event()
with open(sys.argv[1], "a", buffering=1) as log:
    while True:
        x11.XNextEvent(display, ctypes.byref(event))
        if event.type == MAP_NOTIFY:
            x11.XSetInputFocus(display, window, REVERT_TO_PARENT, 0)
            x11.XFlush(display)
            print(window, flush=True)
        elif event.type == KEY_PRESS:
            name = x11.XKeysymToString(x11.XLookupKeysym(ctypes.byref(event.key), 0))
            log.write("%s\n" % (name or b"?").decode())
