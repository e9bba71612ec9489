"""An FTP server on 127.0.0.1 that misbehaves, for the newsletter client's limits.

    hostile_ftp_server.py MODE [LOG]

Prints "PORT <n>" once it listens on a free port, then serves any login (USER/PASS), refuses
TLS, and answers the commands the client sends. MODE says how it misbehaves:

    endless-listing   the folder listing never ends: names as fast as the client takes them
    trickle-listing   the listing comes at 2 bytes a second, for ever
    trickle-file      the listing names one file, whose bytes come at 2 bytes a second
    trickle-reply     after the login every reply comes at 2 bytes a second, for ever
    plain             a well-behaved server with one file, for checking the login itself

Every command line received is appended to LOG, so that a test can tell what the client sent.
Each connection runs on a thread of its own; the process ends when the test kills it.
"""
import socket
import sys
import threading
import time

FILE_NAME = b"1402-09-01.txt"
FILE_BYTES = b"hello"


def trickle(connection, data):
    """Sends data two bytes a second; returns when the peer goes away."""
    try:
        while True:
            for i in range(0, len(data), 2):
                connection.sendall(data[i:i + 2])
                time.sleep(1)
    except OSError:
        pass


def flood(connection, data):
    try:
        while True:
            connection.sendall(data)
    except OSError:
        pass


class Session:
    def __init__(self, mode, control, log):
        self.mode = mode
        self.log = log
        self.control = control
        self.passive = None
        self.logged_in = False

    def reply(self, line):
        data = line.encode() + b"\r\n"
        if self.mode == "trickle-reply" and self.logged_in:
            trickle(self.control, b"200-" + b"x" * 64 + b"\r\n")
            raise OSError("trickled")
        self.control.sendall(data)

    def open_passive(self):
        self.passive = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.passive.bind(("127.0.0.1", 0))
        self.passive.listen(1)
        return self.passive.getsockname()[1]

    def data_connection(self):
        connection, _ = self.passive.accept()
        self.passive.close()
        self.passive = None
        return connection

    def send_data(self, payload):
        self.reply("150 Opening data connection")
        connection = self.data_connection()
        try:
            payload(connection)
        finally:
            try:
                connection.close()
            except OSError:
                pass
        self.reply("226 Transfer complete")

    def listing(self, connection):
        if self.mode == "endless-listing":
            flood(connection, b"".join(b"1402-01-%06d.txt\r\n" % i for i in range(1000)))
        elif self.mode == "trickle-listing":
            trickle(connection, b"1402-01-01.txt\r\n")
        else:
            connection.sendall(FILE_NAME + b"\r\n")

    def file(self, connection):
        if self.mode == "trickle-file":
            trickle(connection, b"x" * 64)
        else:
            connection.sendall(FILE_BYTES)

    def run(self):
        self.control.sendall(b"220 hostile test server\r\n")
        buffer = b""
        while True:
            chunk = self.control.recv(4096)
            if not chunk:
                return
            buffer += chunk
            while b"\r\n" in buffer:
                line, buffer = buffer.split(b"\r\n", 1)
                if self.log:
                    with open(self.log, "ab") as log:
                        log.write(line + b"\n")
                if not self.command(line.decode("utf-8", "replace")):
                    return

    def command(self, line):
        verb, _, argument = line.partition(" ")
        verb = verb.upper()
        if verb == "USER":
            self.reply("331 Password required")
        elif verb == "PASS":
            self.reply("230 Logged in")
            self.logged_in = True
        elif verb == "AUTH":
            # No TLS here: the client must ask before logging in without it.
            self.reply("502 AUTH not supported")
        elif verb == "PWD":
            self.reply('257 "/" is the current folder')
        elif verb == "CWD":
            self.reply("250 Folder changed")
        elif verb == "TYPE":
            self.reply("200 Type set")
        elif verb == "EPSV":
            self.reply("229 Entering extended passive mode (|||%d|)" % self.open_passive())
        elif verb == "PASV":
            port = self.open_passive()
            self.reply("227 Entering passive mode (127,0,0,1,%d,%d)" % (port // 256, port % 256))
        elif verb in ("NLST", "LIST"):
            self.send_data(self.listing)
        elif verb == "SIZE":
            # The client takes a refused SIZE for a missing file.
            self.reply("213 %d" % (64 if self.mode == "trickle-file" else len(FILE_BYTES)))
        elif verb == "RETR":
            self.send_data(self.file)
        elif verb == "QUIT":
            self.reply("221 Bye")
            return False
        else:
            self.reply("502 Not implemented")
        return True


def serve(mode, control, log):
    try:
        Session(mode, control, log).run()
    except OSError:
        pass
    finally:
        control.close()


def main(argv):
    mode = argv[1]
    log = argv[2] if len(argv) > 2 else None
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(8)
    print("PORT %d" % listener.getsockname()[1], flush=True)
    while True:
        control, _ = listener.accept()
        threading.Thread(target=serve, args=(mode, control, log), daemon=True).start()


if __name__ == "__main__":
    try:
        main(sys.argv)
    except KeyboardInterrupt:
        pass
