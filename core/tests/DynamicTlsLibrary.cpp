// A library loaded at run time: its one thread-local variable lives in a dynamic TLS block.
thread_local long variable;

extern "C" long* tlsVariable() { return &variable; }
