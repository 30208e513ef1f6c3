"""Serves the browser build (build/web/) as a static folder.
   python3 web/serve.py [--dir build/web] [--host 127.0.0.1] [--port 8080]
Every answer says not to cache, so a rebuilt page is the one a reload gets;
.wasm files carry the type that lets browsers compile them while loading."""
import argparse
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".data": "application/octet-stream", ".html": "text/html; charset=utf-8"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


def make_server(folder, host, port, verbose=False):
    server = http.server.ThreadingHTTPServer((host, port), functools.partial(Handler, directory=folder))
    server.daemon_threads = True
    server.verbose = verbose
    return server


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", default="build/web")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--verbose", action="store_true", help="log every request")
    options = parser.parse_args()
    server = make_server(options.dir, options.host, options.port, options.verbose)
    host = "127.0.0.1" if options.host in ("", "0.0.0.0") else options.host
    print("Toybox is served at http://%s:%d/" % (host, server.server_address[1]), flush=True)
    if options.host in ("", "0.0.0.0"):
        print("(on every address of this machine: use its address on your network from a phone)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
