"""The publisher's FTP server for the newsletter tests, on 127.0.0.1.

    feed_ftp_server.py ROOT [--extra-names FILE] [--silent]

Serves ROOT to the user "kvr" with the password "tangerines" and prints "PORT <n>" once it
listens on a free port. Passive data connections use a fixed port range. Names listed in the
extra-names file (one per line, UTF-8) are added to every folder listing without existing, so
that a test can offer names no file system can hold ("../../x", "/abs"). --silent accepts
connections and never answers, like a server that hangs.
"""
import logging
import socket
import sys

PASSIVE_PORTS = range(61000, 61200)


def serve_silently():
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(8)
    print("PORT %d" % listener.getsockname()[1], flush=True)
    held = []
    while True:
        connection, _ = listener.accept()
        held.append(connection)


def serve(root, extra_names_file):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.filesystems import AbstractedFS
    from pyftpdlib.handlers import FTPHandler
    from pyftpdlib.servers import FTPServer

    class ListingWithExtras(AbstractedFS):
        def listdir(self, path):
            names = list(super().listdir(path))
            if extra_names_file:
                with open(extra_names_file, encoding="utf-8") as extras:
                    names += [line.rstrip("\n") for line in extras if line.strip()]
            return names

    authorizer = DummyAuthorizer()
    authorizer.add_user("kvr", "tangerines", root, perm="elr")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.abstracted_fs = ListingWithExtras
    handler.passive_ports = PASSIVE_PORTS
    handler.auth_failed_timeout = 0
    handler.banner = "feed test server"
    # Only problems on standard error, not a line per command.
    logger = logging.getLogger("pyftpdlib")
    logger.addHandler(logging.StreamHandler())
    logger.setLevel(logging.WARNING)
    server = FTPServer(("127.0.0.1", 0), handler)
    print("PORT %d" % server.socket.getsockname()[1], flush=True)
    server.serve_forever(handle_exit=False)


def main(argv):
    if "--silent" in argv:
        serve_silently()
        return
    root = argv[1]
    extra = None
    if "--extra-names" in argv:
        extra = argv[argv.index("--extra-names") + 1]
    serve(root, extra)


if __name__ == "__main__":
    try:
        main(sys.argv)
    except KeyboardInterrupt:
        pass
