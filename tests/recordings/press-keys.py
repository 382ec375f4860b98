# Presses keys into the X display given as the first argument, through the XTEST extension,
# as a person at the keyboard would: used to record tests/recordings/calle-keys-window.rec.
import ctypes, time, sys
x11 = ctypes.CDLL("libX11.so.6"); xt = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
d = x11.XOpenDisplay(sys.argv[1].encode())
x11.XStringToKeysym.restype = ctypes.c_ulong
def code(name): return x11.XKeysymToKeycode(ctypes.c_void_p(d), ctypes.c_ulong(x11.XStringToKeysym(name.encode())))
def key(name, down):
    xt.XTestFakeKeyEvent(ctypes.c_void_p(d), code(name), down, 0); x11.XFlush(ctypes.c_void_p(d))
def tap(name, hold=0.08):
    key(name, 1); time.sleep(hold); key(name, 0)
time.sleep(2.0)
key("w", 1); time.sleep(1.6); key("Shift_L", 1); time.sleep(0.8); key("Shift_L", 0); key("w", 0)
for i in range(6): tap("k"); time.sleep(0.35)
key("d", 1); time.sleep(0.5); key("d", 0)
key("w", 1); time.sleep(1.0); key("w", 0)
for i in range(6): tap("k"); time.sleep(0.35)
tap("l"); time.sleep(0.6)
key("a", 1); key("w", 1); time.sleep(0.7); key("a", 0); key("w", 0)
for i in range(4): tap("k"); time.sleep(0.4)
