#!/usr/bin/env python3
"""Time from a click to the change it makes on a sink's monitor, in ms.

  click_to_sound.py SINK sound|silence COMMAND...

Records the sink's monitor with parec (10 ms of latency), runs the command (the click) half a
second in, and records 2.5 s more. "sound": the first frame above -40 dBFS; "silence": the frame
after the last one above -40 dBFS. Each block read is stamped with the moment it arrived; a frame
can only have been played before the block holding it arrived, so the figure is an upper bound
(by at most parec's latency). Prints "none" when the change never came."""
import array, subprocess, sys, time

sink, want, command = sys.argv[1], sys.argv[2], sys.argv[3:]
parec = subprocess.Popen(["parec", f"--device={sink}.monitor", "--raw", "--format=s16le",
                          "--rate=44100", "--channels=2", "--latency-msec=10"],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
data, arrivals, clicked_at = bytearray(), [], None
started = time.monotonic()
while time.monotonic() - started < 3.0:
    block = parec.stdout.read1(4096)
    if not block:
        break
    data += block
    arrivals.append((len(data), time.monotonic()))
    if clicked_at is None and time.monotonic() - started >= 0.5:
        clicked_at = time.monotonic()
        first_after_click = len(data) // 4
        subprocess.run(command, check=True)
parec.kill()
samples = array.array("h", data[: len(data) // 4 * 4])
loud = [i // 2 for i, s in enumerate(samples) if abs(s) > 328 and i // 2 >= first_after_click]
if want == "sound":
    frame = loud[0] if loud else None
else:
    before = [i // 2 for i, s in enumerate(samples) if abs(s) > 328]
    frame = before[-1] + 1 if before and before[-1] + 1 < len(samples) // 2 - 44100 else None
if frame is None or clicked_at is None:
    print("none")
else:
    arrived = next(t for end, t in arrivals if end > frame * 4)
    print(f"{max(0.0, arrived - clicked_at) * 1000:.0f}")
