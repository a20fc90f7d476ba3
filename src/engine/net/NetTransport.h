#pragma once
// Engine-internal: the curl multi handle that every connection shares, and the rules that
// every connection follows.
#include <curl/curl.h>

#include <functional>
#include <string>

namespace Engine::NetTransport {

/// Why a URL may not be reached, or empty when it may: https anywhere, plain http (or a plain
/// socket) only to this machine. `plain` tells which of the two it is.
std::string Refusal(const std::string& url, bool& plain);
/// "localhost", 127.x.x.x or the IPv6 loopback address (bare or in brackets).
bool IsLoopbackHost(const std::string& host);
/// Certificates verified (with the extra authority of the settings), no proxy for this machine,
/// a bounded connection phase, no signals.
void ApplyPolicy(CURL* easy, bool plain);
/// Adds a transfer; `done` hears its result once it ends. False when the multi refuses it.
/// A connect-only transfer stays attached when done, since its connection lives in the multi.
bool Add(CURL* easy, std::function<void(CURLcode)> done, bool connectOnly = false);
/// Detaches a transfer, running or done.
void Remove(CURL* easy);
/// Runs every transfer a step and reports the finished ones; then the per-frame pollers.
void Poll();
/// A function run on each poll (open chat sockets read their lines); the id removes it.
int AddPoller(std::function<void()> poller);
void RemovePoller(int id);
size_t Running();
/// Transfers and open sockets that a wait can wake on.
size_t Waitable();
void Wait(int milliseconds);

}  // namespace Engine::NetTransport
