"""The score server's HTTP as clients expect it, over raw sockets: when a connection ends,
pipelining, half-closed clients, Host, Expect: 100-continue, HEAD, and load shedding when
descriptors run short."""

import json
import os
import resource
import socket
import tempfile
import time
import unittest

from score_server import Server, encode

STROKES = [3] * 36


def strokes(shape):
    """A distinct valid series per `shape` (0..35)."""
    counts = [3] * 36
    counts[shape % 36] = 4 + shape // 36
    return counts


def post_json(payload, extra=b""):
    body = json.dumps(payload).encode()
    return (b"POST /api/scores HTTP/1.1\r\nHost: a\r\nContent-Type: application/json\r\n" +
            extra + b"Content-Length: %d\r\n\r\n" % len(body) + body)


def read_answers(sock, head_only=(), quiet_for=1.0):
    """Reads answers until the server closes or stays quiet for `quiet_for` seconds. Returns
    ([(status, headers, body)], closed); answers to HEAD (their indexes in `head_only`) have no
    body."""
    sock.settimeout(quiet_for)
    data = b""
    closed = False
    while True:
        try:
            chunk = sock.recv(65536)
        except socket.timeout:
            break
        except ConnectionResetError:
            closed = True
            break
        if not chunk:
            closed = True
            break
        data += chunk
    answers = []
    while data:
        head, _, rest = data.partition(b"\r\n\r\n")
        lines = head.split(b"\r\n")
        headers = {}
        for line in lines[1:]:
            name, _, value = line.partition(b":")
            headers[name.strip().lower().decode()] = value.strip().decode()
        length = 0 if len(answers) in head_only else int(headers.get("content-length", 0))
        answers.append((int(lines[0].split()[1]), headers, rest[:length]))
        data = rest[length:]
    return answers, closed


class HttpBehaviourTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.addClassCleanup(cls.folder.cleanup)
        cls.server = Server("sqlite:" + os.path.join(cls.folder.name, "scores.sqlite"),
                            "--rate-limit", "0")
        cls.addClassCleanup(cls.server.stop)

    def exchange(self, data, half_close=False, head_only=()):
        with self.server.connect() as sock:
            sock.sendall(data)
            if half_close:
                sock.shutdown(socket.SHUT_WR)
            return read_answers(sock, head_only)

    def test_connections_end_when_the_client_asks_or_speaks_http_1_0(self):
        get = b"GET /api/top HTTP/1.1\r\nHost: a\r\n"
        cases = [
            ("kept alive by default", get + b"\r\n", False),
            ("Connection: close", get + b"Connection: close\r\n\r\n", True),
            ("close among other tokens", get + b"Connection: TE, Close\r\n\r\n", True),
            ("HTTP/1.0 without Host", b"GET /api/top HTTP/1.0\r\n\r\n", True),
        ]
        for label, data, closes in cases:
            with self.subTest(label):
                answers, closed = self.exchange(data)
                self.assertEqual([a[0] for a in answers], [200])
                self.assertEqual(closed, closes)
                self.assertEqual(answers[0][1]["connection"], "close" if closes else "keep-alive")

    def test_refused_requests_and_whether_the_connection_ends(self):
        cases = [
            ("no Host on HTTP/1.1", b"GET / HTTP/1.1\r\n\r\n", 400, True),
            ("two Hosts", b"GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", 400, True),
            ("two Hosts on HTTP/1.0", b"GET / HTTP/1.0\r\nHost: a\r\nHost: b\r\n\r\n", 400, True),
            ("an expectation other than 100-continue",
             b"POST /api/scores HTTP/1.1\r\nHost: a\r\nExpect: magic\r\nContent-Length: 2\r\n\r\n",
             417, True),
            ("100-continue with a body over the limit",
             b"POST /api/scores HTTP/1.1\r\nHost: a\r\nExpect: 100-continue\r\n"
             b"Content-Length: 50000\r\n\r\n", 413, True),
            ("a name with a lone surrogate",
             post_json({"name": "Ann\ud800", "code": encode(strokes(1))}), 400, False),
        ]
        for label, data, status, closes in cases:
            with self.subTest(label):
                answers, closed = self.exchange(data)
                self.assertEqual([a[0] for a in answers], [status], answers)
                self.assertEqual(closed, closes)

    def test_pipelined_requests_are_answered_in_order_up_to_the_malformed_one(self):
        code = encode(strokes(2))
        data = (b"GET /api/top?limit=1 HTTP/1.1\r\nHost: a\r\n\r\n" +
                post_json({"name": "Pip", "code": code}) +
                b"HEAD / HTTP/1.1\r\nHost: a\r\n\r\n" +
                b"NOT HTTP\r\n\r\n" + b"GET / HTTP/1.1\r\nHost: a\r\n\r\n")
        answers, closed = self.exchange(data, head_only=(2,))
        self.assertEqual([a[0] for a in answers], [200, 201, 200, 400])
        self.assertEqual(json.loads(answers[1][2])["name"], "Pip")
        self.assertTrue(closed)

        # More requests at once than the server buffers: each is still answered.
        many = b"GET /style.css HTTP/1.1\r\nHost: a\r\n\r\n" * 500
        answers, closed = self.exchange(many)
        self.assertEqual([a[0] for a in answers], [200] * 500)
        self.assertFalse(closed)

    def test_a_half_closed_client_gets_its_answers(self):
        code = encode(strokes(3))
        data = post_json({"name": "Half", "code": code}) + b"GET /api/top HTTP/1.1\r\nHost: a\r\n\r\n"
        answers, closed = self.exchange(data, half_close=True)
        self.assertEqual([a[0] for a in answers], [201, 200])
        self.assertIn("Half", [row["name"] for row in json.loads(answers[1][2])["scores"]])
        self.assertTrue(closed)

    def test_head_answers_like_get_without_a_body(self):
        for path in (b"/", b"/api/top", b"/style.css"):
            with self.subTest(path=path):
                request = b" " + path + b" HTTP/1.1\r\nHost: a\r\n\r\n"
                answers, _ = self.exchange(b"HEAD" + request + b"GET" + request, head_only=(0,))
                (head_status, head_headers, head_body), (status, headers, body) = answers
                self.assertEqual((head_status, status), (200, 200))
                self.assertEqual(head_body, b"")
                self.assertEqual(head_headers["content-length"], str(len(body)))
                self.assertEqual(head_headers["content-type"], headers["content-type"])

    def test_expect_100_continue_is_answered_before_the_body(self):
        body = json.dumps({"name": "Eager", "code": encode(strokes(4))}).encode()
        with self.server.connect() as sock:
            sock.sendall(b"POST /api/scores HTTP/1.1\r\nHost: a\r\nExpect: 100-continue\r\n"
                         b"Content-Type: application/json\r\nContent-Length: %d\r\n\r\n" % len(body))
            sock.settimeout(2)
            self.assertEqual(sock.recv(100), b"HTTP/1.1 100 Continue\r\n\r\n")
            sock.sendall(body)
            answers, _ = read_answers(sock)
        self.assertEqual([a[0] for a in answers], [201])


class DescriptorLimitTest(unittest.TestCase):
    def test_raises_its_soft_limit_and_sheds_load_before_running_out(self):
        def low_limits():
            resource.setrlimit(resource.RLIMIT_NOFILE, (40, 64))

        with tempfile.TemporaryDirectory() as folder:
            server = Server("sqlite:" + os.path.join(folder, "s.sqlite"), "--rate-limit", "0",
                            preexec_fn=low_limits)
            try:
                with open(f"/proc/{server.process.pid}/limits") as limits:
                    line = next(l for l in limits if l.startswith("Max open files"))
                self.assertEqual(line.split()[3:5], ["64", "64"])
                idle = [server.connect() for _ in range(40)]
                time.sleep(0.5)
                started = time.monotonic()
                with server.connect() as sock:
                    sock.sendall(b"GET /api/top HTTP/1.1\r\nHost: a\r\n\r\n")
                    answers, closed = read_answers(sock)
                self.assertEqual([a[0] for a in answers], [503])
                self.assertLess(time.monotonic() - started, 2)
                for sock in idle:
                    sock.close()
                time.sleep(0.5)
                self.assertEqual(server.json("GET", "/api/top")[0], 200)
            finally:
                server.stop()


if __name__ == "__main__":
    unittest.main(verbosity=2)
