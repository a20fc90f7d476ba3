/*
 * Appends each message, with a UTC date and a closing rule, to the outbox file and throws when it
 * can't be opened or fully written.
 */
#include "services/Outbox.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <stdexcept>

namespace Services {

void Outbox::Send(const std::string& to, const std::string& subject, const std::string& text) {
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S UTC", std::gmtime(&now));
    std::string mail = "Date: " + std::string(stamp) + "\nTo: " + to + "\nSubject: " + subject + "\n\n" + text +
                       "\n----------------------------------------\n";
    // Owner-only, since the messages carry codes that open accounts.
    int fd = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot open the outbox " + _file.string());
    // A short write counts as failure too. The result is kept until the descriptor is closed, so
    // throwing doesn't leak it.
    bool written = ::write(fd, mail.data(), mail.size()) == static_cast<ssize_t>(mail.size());
    ::fsync(fd);
    ::close(fd);
    if (!written) throw std::runtime_error("cannot write the outbox " + _file.string());
}

}  // namespace Services
