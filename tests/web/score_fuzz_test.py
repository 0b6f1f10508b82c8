"""Mutated requests, JSON bodies, page forms and replays against a running score server:
every answer is well formed, nothing is answered with a server fault, the server stays up and ends cleanly, a code
is stored once and no name is mangled. FUZZ_SEED picks another run; FUZZ_ROUNDS its length."""

import json
import os
import random
import socket
import sqlite3
import tempfile
import unittest

from score_server import Server, encode, made_replay, multipart

SEED = int(os.environ.get("FUZZ_SEED", "30"))
ROUNDS = int(os.environ.get("FUZZ_ROUNDS", "1500"))
EXPECTED = {200, 201, 303, 400, 404, 405, 408, 411, 413, 415, 417, 431}
REPLAY, REPLAY_CODE, _ = made_replay("Fuzz")
REPLAY_TEXT = json.dumps(REPLAY, indent=1).encode()


def json_values(rng, codes):
    """Valid and strange values for a registration's fields."""
    return [
        rng.choice(codes), REPLAY_CODE, REPLAY, {"format": 1, "holes": [[]] * 37}, "", " " * rng.randint(1, 40), "\ud800", "\udfff\ud800", "é" * 17,
        "\u0000", "Ann\u202e", 12345, None, True, [], {"a": 1}, 1e308, -0.0,
        "7" * rng.randint(1, 5000), "<script>", "x');DROP TABLE scores--",
    ]


def mutate_json(rng, codes):
    payload = {"name": rng.choice(json_values(rng, codes)),
               "code": rng.choice(json_values(rng, codes))}
    roll = rng.random()
    if roll < 0.15:
        payload[rng.choice(["extra", "name", "\u0000", "replay", "replay"])] = rng.choice(
            json_values(rng, codes))
    text = json.dumps(payload, ensure_ascii=rng.random() < 0.5)
    if roll > 0.85:
        text = "[" * rng.randint(1, 3000) + text
    elif roll > 0.7:
        cut = rng.randint(0, len(text))
        text = text[:cut] + rng.choice(["\\u", "\\ud800", "\"", "}", "\x00", "\xff"]) + text[cut:]
    return text.encode("utf-8", "surrogatepass")


def mutate_bytes(rng, data):
    data = bytearray(data)
    for _ in range(rng.randint(1, 6)):
        kind = rng.randrange(5)
        at = rng.randrange(len(data) + 1)
        if kind == 0 and data:
            data[min(at, len(data) - 1)] ^= 1 << rng.randrange(8)
        elif kind == 1:
            data[at:at] = bytes(rng.randrange(256) for _ in range(rng.randint(1, 8)))
        elif kind == 2:
            del data[at:at + rng.randint(1, 16)]
        elif kind == 3:
            data[at:at] = rng.choice([b"\r\n", b"\n", b"\r\n\r\n", b":", b" ", b"\t",
                                      b"Content-Length: 3\r\n", b"Host: x\r\n",
                                      b"Transfer-Encoding: chunked\r\n",
                                      b"Expect: 100-continue\r\n", b"Connection: close\r\n"])
        else:
            data[at:at] = data[max(0, at - 64):at]
    return bytes(data)


def request(rng, codes):
    roll = rng.random()
    if roll < 0.45:
        body = mutate_json(rng, codes)
        head = (b"POST /api/scores HTTP/1.1\r\nHost: a\r\nContent-Type: application/json\r\n"
                b"Content-Length: %d\r\n\r\n" % len(body))
        return head + body, roll < 0.3
    if roll < 0.55:
        # The page's form with a replay file, whole or with some of its bytes changed.
        replay = mutate_bytes(rng, REPLAY_TEXT) if roll < 0.52 else REPLAY_TEXT
        body, content_type = multipart([("name", rng.choice([b"Fuzz", b"Ann", b""]), None),
                                        ("code", rng.choice([REPLAY_CODE] + codes).encode(), None),
                                        ("replay", replay, "round.json")])
        return (b"POST / HTTP/1.1\r\nHost: a\r\nContent-Type: " + content_type.encode() +
                b"\r\nContent-Length: %d\r\n\r\n" % len(body) + body), rng.random() < 0.3
    if roll < 0.6:
        body = b"name=" + rng.choice([b"Ann", b"%FF", b"%ED%A0%80", b"a" * 30]) + \
            b"&code=" + rng.choice(codes).encode()
        return (b"POST / HTTP/1.1\r\nHost: a\r\nContent-Type: application/x-www-form-urlencoded"
                b"\r\nContent-Length: %d\r\n\r\n" % len(body) + body), False
    base = rng.choice([b"GET / HTTP/1.1\r\nHost: a\r\n\r\n",
                       b"HEAD /api/top?limit=3 HTTP/1.1\r\nHost: a\r\n\r\n",
                       b"GET /?registered=1&again=1 HTTP/1.0\r\n\r\n",
                       b"GET /api/top HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n"])
    return base, False


def parse_statuses(data):
    """The statuses of the answers in `data`; raises when an answer is malformed."""
    statuses = []
    while data:
        head, found, rest = data.partition(b"\r\n\r\n")
        assert found, data[:200]
        lines = head.split(b"\r\n")
        assert lines[0].startswith(b"HTTP/1.1 "), lines[0]
        status = int(lines[0].split()[1])
        length = 0
        for line in lines[1:]:
            name, colon, value = line.partition(b":")
            assert colon, line
            if name.lower() == b"content-length":
                length = int(value)
        if status != 100:
            statuses.append(status)
        # A HEAD answer announces a body it does not send: the next answer follows at once.
        if rest.startswith(b"HTTP/1.1 ") or not rest:
            length = 0
        assert len(rest) >= length, (length, rest[:200])
        data = rest[length:]
    return statuses


class ServerFuzzTest(unittest.TestCase):
    def test_mutated_requests(self):
        rng = random.Random(SEED)
        codes = [encode([rng.randint(1, 9) for _ in range(36)]) for _ in range(12)]
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "scores.sqlite")
            server = Server("sqlite:" + path, "--rate-limit", "0")
            try:
                for round_number in range(ROUNDS):
                    data, mutated = request(rng, codes)
                    if mutated or rng.random() < 0.25:
                        data = mutate_bytes(rng, data)
                    if rng.random() < 0.2:
                        data += request(rng, codes)[0]  # pipelined
                    with server.connect(timeout=15) as sock:
                        sock.sendall(data)
                        sock.shutdown(socket.SHUT_WR)
                        answer = b""
                        try:
                            while chunk := sock.recv(65536):
                                answer += chunk
                        except ConnectionResetError:
                            pass
                    with self.subTest(round=round_number, seed=SEED):
                        statuses = parse_statuses(answer)
                        self.assertTrue(set(statuses) <= EXPECTED, (statuses, data[:300]))
                status, top = server.json("GET", "/api/top")
                self.assertEqual(status, 200)
            finally:
                server.stop()
            with sqlite3.connect(path) as database:
                stored = database.execute("SELECT COUNT(*) FROM scores").fetchone()[0]
                names = [row[0] for row in database.execute("SELECT name FROM scores")]
            # A code counts once, however it was sent; names are stored as the text that came.
            self.assertLessEqual(stored, len(codes) + 1)
            self.assertFalse(any("\ufffd" in n or "?" == n[-1:] for n in names), names)


if __name__ == "__main__":
    unittest.main(verbosity=2)
