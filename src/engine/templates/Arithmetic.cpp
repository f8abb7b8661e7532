#include "engine/templates/Arithmetic.h"

#include "engine/base/DataError.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

class Calculator {
public:
    Calculator(std::string_view formula, const ParameterLookUp& lookUp) : formula(formula), lookUp(lookUp) {}

    double Whole() {
        constexpr std::size_t kLongestFormula = 200;
        if (formula.size() > kLongestFormula) {
            Reject("is too long");
        }
        const double value = Sum();
        SkipSpaces();
        if (at < formula.size() || !std::isfinite(value)) {
            Reject("cannot be worked out");
        }
        return value;
    }

private:
    double Sum() {
        double value = Product();
        while (true) {
            if (Accept('+')) {
                value += Product();
            } else if (Accept('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        double value = Factor();
        while (true) {
            if (Accept('*')) {
                value *= Factor();
            } else if (Accept('/')) {
                value /= Factor();
            } else {
                return value;
            }
        }
    }

    double Factor() {
        if (Accept('-')) {
            return -Factor();
        }
        if (Accept('(')) {
            return Closed(Sum());
        }
        const std::string_view word = Word();
        if (Accept('(')) {
            return Closed(Function(word));
        }
        const bool isName = !word.empty() && std::isalpha(static_cast<unsigned char>(word.front()));
        const std::optional<double> number = ParseDouble(isName ? lookUp(word) : std::string(word));
        if (!number) {
            Reject(fmt::format("needs a number for \"{}\"", word));
        }
        return *number;
    }

    double Function(std::string_view name) {
        if (name == "has") {
            return lookUp(Word()).empty() ? 0 : 1;
        }
        const double first = Sum();
        if (name == "floor") {
            // So that 3.6 / 1.2 counts as 3.
            constexpr double kSlack = 1e-6;
            return std::floor(first + kSlack);
        }
        Expect(',');
        const double second = Sum();
        if (name == "min" || name == "max") {
            return name == "min" ? std::min(first, second) : std::max(first, second);
        }
        if (name == "hypot") {
            return std::hypot(first, second);
        }
        if (name == "slope") {
            return std::atan2(first, second) * kRadiansToDegrees;
        }
        Reject(fmt::format("calls the unknown function {}", name));
    }

    std::string_view Word() {
        SkipSpaces();
        const std::size_t begin = at;
        while (at < formula.size() && (std::isalnum(static_cast<unsigned char>(formula[at])) || formula[at] == '.')) {
            ++at;
        }
        return formula.substr(begin, at - begin);
    }

    void SkipSpaces() { at = std::min(formula.size(), formula.find_first_not_of(' ', at)); }

    bool Accept(char symbol) {
        SkipSpaces();
        const bool isThere = formula.substr(at).starts_with(symbol);
        at += isThere ? 1 : 0;
        return isThere;
    }

    void Expect(char symbol) {
        if (!Accept(symbol)) {
            Reject(fmt::format("lacks a '{}'", symbol));
        }
    }

    double Closed(double value) {
        Expect(')');
        return value;
    }

    [[noreturn]] void Reject(std::string_view reason) const {
        throw DataError(fmt::format("${{{}}} {}", formula, reason));
    }

    std::string_view formula;
    const ParameterLookUp& lookUp;
    std::size_t at = 0;
};

}  // namespace

double Calculate(std::string_view formula, const ParameterLookUp& lookUp) {
    return Calculator(formula, lookUp).Whole();
}
