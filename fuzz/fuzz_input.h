#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Takes typed values off the front of a fuzz input; an exhausted input gives zeros and
// empty texts, so every byte string is a valid input.
class fuzz_input {
public:
    fuzz_input(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}
    // Over a text that outlives it.
    explicit fuzz_input(std::string_view text) : rest_(text) {}

    template <typename T> T take() {
        T value{};
        const std::size_t n = std::min(sizeof value, rest_.size());
        std::memcpy(&value, rest_.data(), n);
        rest_.remove_prefix(n);
        return value;
    }

    // Up to the next `separator` (dropped), or all that is left.
    std::string take_until(std::string_view separator) {
        const std::size_t at = rest_.find(separator);
        const std::string text(rest_.substr(0, at));
        rest_.remove_prefix(at == std::string_view::npos ? rest_.size() : at + separator.size());
        return text;
    }
    std::string take_until(char separator) { return take_until(std::string_view(&separator, 1)); }

    std::string take_rest() {
        const std::string text(rest_);
        rest_ = {};
        return text;
    }

    bool empty() const { return rest_.empty(); }

private:
    std::string_view rest_;
};
