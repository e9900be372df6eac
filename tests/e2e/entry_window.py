"""A small program of the test's own that shows a file as a viewer would: one window, named after
the file, that says which process it is (_NET_WM_PID), as real programs do.
Usage: entry_window.py FILE. Runs until it is killed."""
import ctypes
import ctypes.util
import os
import sys

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 3 + \
    [ctypes.c_ulong] * 2
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XStoreName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no display")
# White, so that a black-out over it shows.
window = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), 0, 0, 400, 300, 0, 0, 0xFFFFFF)
x11.XStoreName(display, window, os.path.basename(sys.argv[1]).encode())
pid = ctypes.c_long(os.getpid())
x11.XChangeProperty(display, window, x11.XInternAtom(display, b"_NET_WM_PID", 0), 6, 32, 0,  # CARDINAL, replace
                    ctypes.byref(pid), 1)
x11.XMapWindow(display, window)
x11.XFlush(display)
event = ctypes.create_string_buffer(192)
while True:
    x11.XNextEvent(display, event)
