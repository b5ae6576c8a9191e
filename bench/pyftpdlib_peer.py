"""Runs pyftpdlib (unpacked from Debian's package by bench/install.sh) on
127.0.0.1:PORT with the account bench/bench at HOME, for the benchmark."""
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

port, home = int(sys.argv[1]), sys.argv[2]
logging.basicConfig(level=logging.WARNING)
authorizer = DummyAuthorizer()
authorizer.add_user("bench", "bench", home, perm="elradfmwMT")
handler = FTPHandler
handler.authorizer = authorizer
server = FTPServer(("127.0.0.1", port), handler)
server.max_cons = 20000
server.max_cons_per_ip = 0
server.serve_forever()
