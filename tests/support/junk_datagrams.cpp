#include "support/junk_datagrams.hpp"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace Fenwyr::Testing {

std::vector<Engine::Bytes> RandomJunk(unsigned seed, std::size_t count) {
    std::mt19937 random(seed);
    std::vector<Engine::Bytes> junk(count);
    for (std::size_t index = 0; index < junk.size(); ++index) {
        Engine::Bytes& bytes = junk[index];
        bytes.resize(std::uniform_int_distribution(1, 9000)(random));
        std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(random()); });
        if (index % 4 == 0) {
            bytes.resize(std::max<std::size_t>(bytes.size(), 2));
            bytes[0] = 0x80;
            bytes[1] = 0;
        }
    }
    return junk;
}

std::int64_t DroppedAt(int port) {
    // The system writes its table a piece at a time, and a line may be missed while other programs open and close
    // sockets; the port's line is looked for again until it is read.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::ifstream table("/proc/net/udp");
        std::string line;
        std::getline(table, line);
        while (std::getline(table, line)) {
            std::istringstream fields(line);
            std::string slot;
            std::string local;
            fields >> slot >> local;
            const std::size_t colon = local.find(':');
            if (colon == std::string::npos || std::stoi(local.substr(colon + 1), nullptr, 16) != port) {
                continue;
            }
            // The remote address, state, queues, timer, retransmits, owner, time-out, inode, references and pointer.
            std::string skipped;
            for (int field = 0; field < 10; ++field) {
                fields >> skipped;
            }
            std::int64_t drops = 0;
            fields >> drops;
            return drops;
        }
    }
    return -1;
}

std::int64_t DroppedForWantOfRoom() {
    // Two lines for UDP: the names of its counters, then their values.
    std::ifstream table("/proc/net/snmp");
    std::string names;
    std::string values;
    while (std::getline(table, names)) {
        if (names.starts_with("Udp:") && std::getline(table, values)) {
            std::istringstream nameFields(names);
            std::istringstream valueFields(values);
            std::string name;
            std::string value;
            while (nameFields >> name && valueFields >> value) {
                if (name == "RcvbufErrors") {
                    return std::stoll(value);
                }
            }
        }
    }
    return 0;
}

} // namespace Fenwyr::Testing
