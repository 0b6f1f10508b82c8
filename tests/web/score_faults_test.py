"""The score server under database faults: a success is only answered once the row is
committed, a failure answers 503 and is written to stderr once, and the server carries on by
itself when the database is back. SCORES_BACKEND picks SQLite or a private PostgreSQL cluster."""

import os
import resource
import signal
import sqlite3
import subprocess
import tempfile
import time
import unittest

from score_server import SERVER, PostgresCluster, Server, encode

BACKEND = os.environ.get("SCORES_BACKEND", "sqlite")


def strokes(shape):
    counts = [4] * 36
    counts[shape % 36] = 5 + (shape // 36) % 4
    counts[(shape * 7 + 1) % 36] = 1 + shape // 144
    return counts


def register(server, name, code):
    return server.json("POST", "/api/scores", {"name": name, "code": code})


@unittest.skipUnless(BACKEND == "sqlite", "a file-size limit and file removal are SQLite's")
class SqliteFaultTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.path = os.path.join(folder.name, "scores.sqlite")

    def test_a_full_disk_answers_503_and_every_success_is_stored(self):
        def small_disk():
            # Writes past 192 KiB fail as on a full disk; the signal would end the server.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (192 * 1024, 192 * 1024))

        server = Server("sqlite:" + self.path, "--rate-limit", "0", preexec_fn=small_disk)
        answered = {}
        try:
            for shape in range(40):
                code = encode(strokes(shape))
                answered[code] = register(server, f"P{shape}", code)[0]
        finally:
            errors = server.stop()
        statuses = set(answered.values())
        self.assertTrue(statuses <= {201, 503}, answered)
        self.assertIn(201, statuses)
        self.assertIn(503, statuses)
        with sqlite3.connect(self.path) as database:
            stored = {row[0] for row in database.execute("SELECT code FROM scores")}
            totals = database.execute("SELECT SUM(entries) FROM score_totals").fetchone()[0]
        self.assertEqual({c for c, s in answered.items() if s == 201}, stored)
        self.assertEqual(totals, len(stored))
        # Each failure is written once, not again on every request until the database answers.
        lines = errors.splitlines()
        self.assertTrue(any("disk I/O error" in line or "full" in line for line in lines), errors)
        self.assertFalse(any(a == b for a, b in zip(lines, lines[1:])), errors)
        self.assertLessEqual(len(lines), 2 * list(answered.values()).count(503))

    def test_a_removed_database_file_answers_503_and_is_not_made_anew(self):
        server = Server("sqlite:" + self.path)
        try:
            self.assertEqual(register(server, "Ann", encode(strokes(1)))[0], 201)
            for suffix in ("", "-wal", "-shm"):
                os.remove(self.path + suffix)
            for shape in (2, 3):
                self.assertEqual(register(server, "Ben", encode(strokes(shape)))[0], 503)
            self.assertEqual(server.json("GET", "/api/top")[0], 503)
            self.assertFalse(os.path.exists(self.path))
        finally:
            errors = server.stop()
        self.assertEqual(errors.count("was removed or replaced"), 1, errors)

    @unittest.skipIf(os.geteuid() == 0, "root may open any file")
    def test_an_unreadable_database_says_why_it_cannot_be_opened(self):
        open(self.path, "w").close()
        os.chmod(self.path, 0o400)
        run = subprocess.run([SERVER, "--listen", "127.0.0.1:0", "--database", "sqlite:" + self.path],
                             capture_output=True, text=True, timeout=30)
        self.assertEqual(run.returncode, 1)
        self.assertIn("Permission denied", run.stderr)


@unittest.skipUnless(BACKEND == "postgresql", "a database server restart")
class PostgresRestartTest(unittest.TestCase):
    def test_the_server_reconnects_after_postgresql_restarts(self):
        cluster = PostgresCluster()
        self.addCleanup(cluster.stop)
        server = Server(cluster.url())
        try:
            self.assertEqual(register(server, "Before", encode(strokes(1)))[0], 201)
            cluster.restart()
            restarted = time.monotonic()
            answered = {}
            for shape in range(2, 200):
                code = encode(strokes(shape))
                answered[code] = register(server, "After", code)[0]
                if answered[code] == 201:
                    break
                time.sleep(0.2)
            recovered = time.monotonic() - restarted
        finally:
            server.stop()
        self.assertEqual(list(answered.values())[-1], 201, answered)
        self.assertTrue(set(answered.values()) <= {201, 503}, answered)
        self.assertLess(recovered, 5)
        self.assertEqual(cluster.count("SELECT COUNT(*) FROM scores"), 2)
        self.assertEqual(cluster.count("SELECT SUM(entries) FROM score_totals"), 2)


if __name__ == "__main__":
    unittest.main(verbosity=2)
