// The outcome of an operation that can fail: its value, or what went wrong. The error is a text for
// the user by default ("Permission denied"); an operation whose callers word the error themselves
// gives a type of its own. A failure is made with Failure{...}, so a function returns either its
// value or `Failure{"why"}`.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace sylvane {

template <typename Error>
struct Failure {
    Error error;
};
template <typename Error>
Failure(Error) -> Failure<Error>;
Failure(const char*) -> Failure<std::string>;

template <typename T, typename Error = std::string>
class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {} // NOLINT: implicit
    template <typename E>
    Result(Failure<E> failure) // NOLINT: implicit
        : state_(std::in_place_index<1>, Error(std::move(failure.error))) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const {
        if (!ok()) throw std::logic_error("the value of a failed operation");
        return std::get<0>(state_);
    }
    T& value() { return const_cast<T&>(std::as_const(*this).value()); }
    const T& operator*() const { return value(); }
    T& operator*() { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    const Error& error() const {
        if (ok()) throw std::logic_error("the error of an operation that succeeded");
        return std::get<1>(state_);
    }

  private:
    std::variant<T, Error> state_;
};

// An operation that gives nothing but can fail.
template <typename Error>
class [[nodiscard]] Result<void, Error> {
  public:
    Result() = default;
    template <typename E>
    Result(Failure<E> failure) : error_(Error(std::move(failure.error))) {} // NOLINT: implicit

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }

    const Error& error() const {
        if (ok()) throw std::logic_error("the error of an operation that succeeded");
        return *error_;
    }

  private:
    std::optional<Error> error_;
};

} // namespace sylvane
