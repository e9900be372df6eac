"""What two computers sharing one lesson folder see of each other's work, checked through two mounts
of one real share (tests/support/samba-share.bash).

Usage: share_semantics.py SHARE_A SHARE_B SERVED_FOLDER

A check prints "ok" or "FAIL" with what was seen, and the time the second mount took to see the
first one's change. What this share does differently from a local disk, and which Orvane must live
with, is printed as "note" lines. Exits 1 when a check failed.
"""

import collections
import errno
import fcntl
import os
import sys
import threading
import time

A, B, SERVED = sys.argv[1:4]
failures = []

# Bound on how long one mount may take to see the other's change; the mounts keep no cache, so it
# is seen at once in practice and the bound only keeps a broken share from hanging the test.
VISIBLE_WITHIN = 5.0


def check(name, passed, detail=""):
    print(("ok   " if passed else "FAIL ") + name + (": " + detail if detail else ""))
    if not passed:
        failures.append(name)


def note(text):
    print("note " + text)


def error_name(exc):
    return errno.errorcode.get(exc.errno, str(exc.errno))


def write(path, data, flags=os.O_WRONLY | os.O_CREAT | os.O_TRUNC):
    fd = os.open(path, flags, 0o644)
    try:
        view = memoryview(data)
        while view:
            view = view[os.write(fd, view):]
        os.fsync(fd)
    finally:
        os.close(fd)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def until(condition):
    """(seconds, looks) until condition() held, or None when it did not within VISIBLE_WITHIN."""
    start = time.monotonic()
    looks = 0
    while True:
        looks += 1
        try:
            if condition():
                return time.monotonic() - start, looks
        except OSError:
            pass
        if time.monotonic() - start > VISIBLE_WITHIN:
            return None
        time.sleep(0.005)


def seen(name, outcome):
    if outcome is None:
        check(name, False, "not seen within %g s" % VISIBLE_WITHIN)
    else:
        seconds, looks = outcome
        check(name, True, ("seen at the first look" if looks == 1 else "seen at look %d" % looks) +
              ", after %.3f s" % seconds)


def exclusive(path):
    """Creates path exclusively; True, or the error's name."""
    try:
        os.close(os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o644))
        return True
    except OSError as exc:
        return error_name(exc)


def tally(rounds):
    """How often each pair of outcomes came, as text."""
    return ", ".join("%s: %d" % (pair, n) for pair, n in collections.Counter(
        " and ".join(sorted(str(o) for o in outcome)) for outcome in rounds).items())


def race(rounds, attempt):
    """Runs attempt(mount, round) through both mounts at the same moment; the results per round."""
    results = []
    for r in range(rounds):
        outcome = [None, None]
        start = threading.Barrier(2)

        def run(side, mount):
            start.wait()
            outcome[side] = attempt(mount, r)

        threads = [threading.Thread(target=run, args=(0, A)), threading.Thread(target=run, args=(1, B))]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        results.append(outcome)
    return results


def written_whole():
    data = os.urandom(1024 * 1024 + 7)
    write(A + "/lesson.bin", data)
    seen("a file written and fsync'ed through A is read whole through B",
         until(lambda: read(B + "/lesson.bin") == data))
    check("and lies whole in the served folder", read(SERVED + "/lesson.bin") == data)
    write(A + "/lesson.bin", b"shorter")
    seen("a rewrite through A, shorter than before, is read whole through B",
         until(lambda: read(B + "/lesson.bin") == b"shorter"))


def exclusive_creation():
    write(A + "/lock", b"held by A", os.O_WRONLY | os.O_CREAT | os.O_EXCL)
    check("a second exclusive creation, through B, fails with EEXIST",
          exclusive(B + "/lock") == "EEXIST", str(exclusive(B + "/lock")))
    check("and leaves A's lock file as it was", read(B + "/lock") == b"held by A")
    os.unlink(A + "/lock")
    check("once A removed it, B creates it exclusively at once", exclusive(B + "/lock") is True)
    os.unlink(B + "/lock")

    rounds = race(20, lambda mount, r: exclusive("%s/race-lock-%d" % (mount, r)))
    both = sum(1 for outcome in rounds if outcome == [True, True])
    if both:
        note("O_CREAT|O_EXCL is not exclusive between the mounts when both create at the same moment: "
             "both succeeded in %d of %d rounds (smbnetfs creates with O_TRUNC and drops O_EXCL; only "
             "the kernel's look-up of a name already there gives EEXIST)" % (both, len(rounds)))
    check("of two simultaneous exclusive creations at least one succeeds, and only with True or EEXIST",
          all(True in outcome and set(outcome) <= {True, "EEXIST"} for outcome in rounds), tally(rounds))

    def make_folder(mount, r):
        try:
            os.mkdir("%s/race-folder-%d" % (mount, r))
            return True
        except OSError as exc:
            return error_name(exc)

    rounds = race(20, make_folder)
    check("of two simultaneous mkdir of one name, exactly one succeeds and the other gets EEXIST",
          all(sorted(outcome, key=str) == ["EEXIST", True] for outcome in rounds), tally(rounds))
    os.rmdir(A + "/race-folder-0")
    check("a folder removed through A is made again through B at once",
          make_folder(B, 0) is True)


def replace_by_rename():
    write(A + "/lesson.vql", b"old " * 1000)
    read(B + "/lesson.vql")
    write(A + "/lesson.vql.tmp", b"new " * 1000)
    os.rename(A + "/lesson.vql.tmp", A + "/lesson.vql")
    seen("a file replaced through A by rename over it is read whole, new, through B",
         until(lambda: read(B + "/lesson.vql") == b"new " * 1000))
    seen("and the temporary name is gone through B", until(lambda: not os.path.exists(B + "/lesson.vql.tmp")))

    # B reads the file again and again while A replaces it.
    contents = {b"old " * 1000, b"new " * 1000}
    stop = threading.Event()
    reads = {"whole": 0, "partial": 0}

    def reader():
        while not stop.is_set():
            try:
                reads["whole" if read(B + "/lesson.vql") in contents else "partial"] += 1
            except OSError as exc:
                reads[error_name(exc)] = reads.get(error_name(exc), 0) + 1

    refused = {}
    thread = threading.Thread(target=reader)
    thread.start()
    try:
        for i in range(30):
            write(A + "/lesson.vql.tmp", (b"new " if i % 2 else b"old ") * 1000)
            try:
                os.rename(A + "/lesson.vql.tmp", A + "/lesson.vql")
            except OSError as exc:
                refused[error_name(exc)] = refused.get(error_name(exc), 0) + 1
    finally:
        stop.set()
        thread.join()
    check("B, reading while A replaces the file 30 times, never reads a part of one", reads["partial"] == 0,
          str(reads))
    missing = reads.get("ENOENT", 0)
    if missing:
        note("replacing by rename is not atomic: B found no file at all in %d of %d reads (smbnetfs "
             "removes the old file, then renames)" % (missing, sum(reads.values())))
    if refused:
        note("a rename over the file failed while B was reading it: %s of 30" % refused)

    with open(B + "/lesson.vql", "rb"):
        write(A + "/other.tmp", b"other")
        try:
            os.rename(A + "/other.tmp", A + "/lesson.vql")
            note("a rename through A over a file that B holds open succeeds")
        except OSError as exc:
            note("a rename through A over a file that B holds open fails with %s" % error_name(exc))
        try:
            os.unlink(A + "/lesson.vql")
            note("removing through A a file that B holds open succeeds")
        except OSError as exc:
            note("removing through A a file that B holds open fails with %s" % error_name(exc))


def removal_and_listing():
    os.path.exists(B + "/fresh")
    write(A + "/fresh", b"x")
    seen("a file created through A, just looked for in vain through B, is there through B",
         until(lambda: os.path.exists(B + "/fresh")))
    seen("and listed in B's listing of the folder", until(lambda: "fresh" in os.listdir(B)))
    os.unlink(A + "/fresh")
    seen("a file removed through A is gone through B", until(lambda: not os.path.exists(B + "/fresh")))
    seen("and from B's listing of the folder", until(lambda: "fresh" not in os.listdir(B)))
    check("and from the served folder", not os.path.exists(SERVED + "/fresh"))


def modification_times():
    write(A + "/dated", b"x")
    wanted = 1_600_000_000_750_000_000
    os.utime(A + "/dated", ns=(wanted, wanted))
    seen("a modification time set through A is seen through B to the second",
         until(lambda: os.stat(B + "/dated").st_mtime_ns // 10**9 == wanted // 10**9))
    got = os.stat(B + "/dated").st_mtime_ns
    check("and A and B agree on it", os.stat(A + "/dated").st_mtime_ns == got)
    if got != wanted:
        note("a modification time set through the mount keeps whole seconds only: %.3f was set, %.3f is "
             "seen (smbnetfs sets times with utime())" % (wanted / 1e9, got / 1e9))
    exact = 1_600_000_000_123_456_789
    os.utime(SERVED + "/dated", ns=(exact, exact))
    got = os.stat(B + "/dated").st_mtime_ns
    check("a modification time set on the server is seen through B to a millisecond",
          abs(got - exact) < 1_000_000, "%d seen" % got)
    if got != exact:
        note("a modification time of %d ns set on the server reads as %d ns through the mount" % (exact, got))


def other_primitives():
    write(A + "/linked", b"x")
    try:
        os.link(A + "/linked", A + "/linked2")
        note("hard links can be made on the share")
    except OSError as exc:
        note("hard links cannot be made on the share: %s" % error_name(exc))
    with open(A + "/linked", "rb") as fa, open(B + "/linked", "rb") as fb:
        fcntl.flock(fa, fcntl.LOCK_EX | fcntl.LOCK_NB)
        try:
            fcntl.flock(fb, fcntl.LOCK_EX | fcntl.LOCK_NB)
            note("flock() locks are local to each mount: B took the lock that A holds")
        except OSError as exc:
            note("flock() through B on a file locked through A fails with %s" % error_name(exc))


for step in (written_whole, exclusive_creation, replace_by_rename, removal_and_listing, modification_times,
             other_primitives):
    step()

if failures:
    print("%d check(s) failed" % len(failures))
    sys.exit(1)
