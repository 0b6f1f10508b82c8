"""Registrations that bring the replay of their round: the server plays it again with the
game's own core and stores the score as verified, or refuses it with the reason. Run against
the database named by SCORES_BACKEND ("sqlite" or "postgresql"); the body limits and the page
do not depend on it and run with SQLite only."""

import json
import os
import re
import sqlite3
import tempfile
import unittest

from score_server import PostgresCluster, Server, encode, made_replay

BACKEND = os.environ.get("SCORES_BACKEND", "sqlite")
# The largest replay file and room for the rest of a registration; every other body: 4 KiB.
MOST_REGISTRATION_BYTES = 40 * 1024 + 2 * 1024
MOST_PLAIN_BYTES = 4 * 1024
# The table as it was before scores could be verified.
OLD_TABLE = ("CREATE TABLE scores (id {id} PRIMARY KEY, code TEXT NOT NULL UNIQUE, "
             "name TEXT NOT NULL, total INTEGER NOT NULL, strokes TEXT NOT NULL, "
             "registered TEXT NOT NULL)")


def changed(counts, hole, by):
    counts = list(counts)
    counts[hole - 1] += by
    return counts


def tampered(edit):
    """Vera's replay with `edit` applied to it."""
    replay, _, _ = made_replay("Vera")
    edit(replay)
    return replay


def set_stroke(hole, stroke, column, value):
    def edit(replay):
        replay["holes"][hole - 1]["strokes"][stroke][column] = value
    return edit


class DatabaseTest(unittest.TestCase):
    """A fresh database per test class, SQLite or a private PostgreSQL cluster."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.addClassCleanup(cls.folder.cleanup)
        cls.cluster = None
        if BACKEND == "postgresql":
            cls.cluster = PostgresCluster()
            cls.addClassCleanup(cls.cluster.stop)

    @classmethod
    def database(cls, name, old_rows=()):
        """A new database; with `old_rows` (name, counts), made as before verified scores."""
        if cls.cluster:
            cls.cluster.run(f"CREATE DATABASE {name}")
            if old_rows:
                cls.cluster.run(OLD_TABLE.format(id="BIGSERIAL"), name)
            for row_name, counts in old_rows:
                cls.cluster.run(
                    "INSERT INTO scores (code, name, total, strokes, registered) VALUES "
                    f"('{encode(counts)}', '{row_name}', {sum(counts)}, "
                    f"'{''.join(map(str, counts))}', '2026-01-01T00:00:00Z')", name)
            return cls.cluster.url(name)
        path = os.path.join(cls.folder.name, name + ".sqlite")
        if old_rows:
            with sqlite3.connect(path) as old:
                old.execute(OLD_TABLE.format(id="INTEGER"))
                old.executemany(
                    "INSERT INTO scores (code, name, total, strokes, registered) "
                    "VALUES (?, ?, ?, ?, '2026-01-01T00:00:00Z')",
                    [(encode(c), n, sum(c), "".join(map(str, c))) for n, c in old_rows])
        return "sqlite:" + path

    def start(self, database):
        server = Server(database)
        self.addCleanup(server.stop)
        return server

    def top(self, server):
        status, answer = server.json("GET", "/api/top")
        self.assertEqual(status, 200)
        return [(row["name"], row["total"], row["verified"]) for row in answer["scores"]]


class ReplayRegistrationTest(DatabaseTest):
    def test_a_replay_that_proves_its_code_is_stored_verified(self):
        server = self.start(self.database("proven"))
        replay, code, counts = made_replay("Vera")
        plain = [1] * 35 + [9]
        status, entry = server.json("POST", "/api/scores", {"name": "Ann", "code": encode(plain)})
        self.assertEqual((status, entry["verified"]), (201, False))
        # Laid out as a person would write it, the body is over the 4 KiB of other requests.
        body = json.dumps({"name": "Vera", "code": code, "replay": replay}, indent=4)
        self.assertGreater(len(body), MOST_PLAIN_BYTES)
        status, entry = server.json("POST", "/api/scores", raw=body)
        self.assertEqual((status, entry["name"], entry["strokes"], entry["verified"]),
                         (201, "Vera", counts, True), entry)
        expected = sorted([("Ann", sum(plain), False), ("Vera", sum(counts), True)],
                          key=lambda row: row[1])
        self.assertEqual(self.top(server), expected)
        # The same proof again answers with the stored entry.
        self.assertEqual(server.json("POST", "/api/scores", raw=body), (200, entry))

    def test_replays_that_prove_nothing_are_refused_with_their_reason(self):
        server = self.start(self.database("refused"))
        replay, code, counts = made_replay("Vera")
        cases = [
            ("counts differ from the code", "Vera", encode(changed(counts, 5, 1)), replay,
             "hole 5 took"),
            ("another player's round", "Ivo", code, replay, "register it under that name"),
            ("a velocity changed", "Vera", code, tampered(set_stroke(1, 0, 4, 0.5)),
             "does not play out as it claims: hole 1 does not end in the cup"),
            ("a stroke from where no ball lay", "Vera", code, tampered(set_stroke(2, 0, 1, 101.5)),
             "stroke 1 of hole 2 does not start where the ball lay"),
            ("a hole left out", "Vera", code, tampered(lambda r: r["holes"].pop()),
             "does not cover holes 1 to 36"),
            ("a hole played twice", "Vera", code,
             tampered(lambda r: r["holes"].__setitem__(1, r["holes"][0])), "played twice"),
            ("eight strokes on a hole", "Vera", code,
             tampered(lambda r: r["holes"][0]["strokes"].extend([r["holes"][0]["strokes"][0]] * 7)),
             "strokes is too long"),
            ("another physics", "Vera", code, tampered(lambda r: r.update(physics=99)),
             "physics version 99"),
            ("no holes key", "Vera", code, {"format": 1, "physics": 1, "name": "Vera"},
             "cannot be read: the holes"),
            ("not an object", "Vera", code, json.dumps(replay), "JSON object"),
            ("a list", "Vera", code, [replay], "JSON object"),
        ]
        for label, name, registered_code, sent, reason in cases:
            with self.subTest(label):
                status, answer = server.json("POST", "/api/scores", {
                    "name": name, "code": registered_code, "replay": sent})
                self.assertEqual(status, 400, answer)
                self.assertIn(reason, answer["error"])
        self.assertEqual(self.top(server), [])

    def test_an_old_database_keeps_its_rows_and_a_replay_proves_one_of_them(self):
        _, code, counts = made_replay("Vera")
        old = [("Old", [2] * 36), ("Vera", counts)]
        database = self.database("old", old)
        server = self.start(database)
        self.assertEqual(self.top(server), sorted([(n, sum(c), False) for n, c in old],
                                                  key=lambda row: row[1]))
        # The player who registered the code before proves it under the same name ...
        replay, _, _ = made_replay("Vera")
        status, entry = server.json("POST", "/api/scores",
                                    {"name": "Vera", "code": code, "replay": replay})
        self.assertEqual((status, entry["name"], entry["verified"]), (200, "Vera", True))
        self.assertIn(("Vera", sum(counts), True), self.top(server))
        # ... and a second server on the database finds the column there.
        again = self.start(database)
        self.assertIn(("Vera", sum(counts), True), self.top(again))
        self.assertIn(("Old", 72, False), self.top(again))


@unittest.skipUnless(BACKEND == "sqlite", "the limits and the page do not depend on the database")
class ReplayLimitsAndPageTest(DatabaseTest):
    def test_only_a_registration_may_be_as_large_as_a_replay(self):
        server = self.start(self.database("limits"))
        replay, code, _ = made_replay("Vera")
        payload = json.dumps({"name": "Vera", "code": code, "replay": replay})
        largest = payload + " " * (MOST_REGISTRATION_BYTES - len(payload))
        status, entry = server.json("POST", "/api/scores", raw=largest)
        self.assertEqual((status, entry["verified"]), (201, True))

        def head(path, length, content_type="application/json"):
            return (f"POST {path} HTTP/1.1\r\nHost: a\r\nConnection: close\r\n"
                    f"Content-Type: {content_type}\r\n"
                    f"Content-Length: {length}\r\n\r\n").encode()

        plain = json.dumps({"name": "Ann", "code": encode([3] * 36)})
        cases = [
            ("a replay one byte too large", head("/api/scores", MOST_REGISTRATION_BYTES + 1),
             str(MOST_REGISTRATION_BYTES)),
            ("a page form one byte too large",
             head("/", MOST_REGISTRATION_BYTES + 1, "multipart/form-data; boundary=x"),
             str(MOST_REGISTRATION_BYTES)),
            ("another address over 4 KiB", head("/api/top", MOST_PLAIN_BYTES + 1),
             str(MOST_PLAIN_BYTES)),
            ("no replay over 4 KiB",
             head("/api/scores", MOST_PLAIN_BYTES + 1) +
             (plain + " " * (MOST_PLAIN_BYTES + 1 - len(plain))).encode(), "without a replay"),
        ]
        for label, data, reason in cases:
            with self.subTest(label):
                answer = server.raw(data)
                self.assertTrue(answer.startswith(b"HTTP/1.1 413 "), answer[:200])
                self.assertIn(reason.encode(), answer)
        self.assertEqual(self.top(server), [("Vera", entry["total"], True)])

    def test_the_page_form_takes_a_replay_file_and_marks_verified_rows(self):
        server = self.start(self.database("page"))
        replay, code, counts = made_replay("Vera")
        replay_file = json.dumps(replay, indent=2).encode()
        plain_code = encode([4] * 36)

        # Without a file the form registers as it always did.
        status, headers, _ = server.multipart_form(
            [("name", b"Ann", None), ("code", plain_code.encode(), None), ("replay", b"", "")])
        self.assertEqual(status, 303)
        status, headers, _ = server.multipart_form(
            [("name", b"Vera", None), ("code", code.encode(), None),
             ("replay", replay_file, "round.json")])
        self.assertEqual(status, 303)
        _, _, page = server.request("GET", headers["location"])
        cells = re.findall(r'<td class="name">(.*?)</td>', page.decode())
        self.assertEqual(sorted(cells), ["Ann", 'Vera <span class="verified" title="Its replay '
                                         'was played again here and gave these counts.">'
                                         '&#10003; verified</span>'])

        # A file that proves nothing is refused on the page with its reason.
        status, _, page = server.multipart_form(
            [("name", b"Vera", None), ("code", encode(changed(counts, 1, 1)).encode(), None),
             ("replay", replay_file, "round.json")])
        self.assertEqual(status, 400)
        self.assertRegex(page.decode(), r'role="alert">The replay&#39;s counts differ')
        self.assertIn('value="Vera"', page.decode())
        status, _, _ = server.request("POST", "/", b"name=a", {
            "Content-Type": "multipart/form-data"})
        self.assertEqual(status, 415)


if __name__ == "__main__":
    unittest.main(verbosity=2)
