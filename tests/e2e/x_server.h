#pragma once
// A private Xvfb for one test or one benchmark run: it picks a free display number itself
// and is ended with the object.

#include "child_process.h"

#include <memory>
#include <string>

namespace e2e {

class XServer {
public:
    // Throws with the server's own words when it cannot be started.
    XServer();
    ~XServer();

    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", ready for clients.
    const std::string& display() const { return display_; }

private:
    std::unique_ptr<ChildProcess> process_;
    std::string display_;
};

}  // namespace e2e
