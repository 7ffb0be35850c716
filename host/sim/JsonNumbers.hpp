// Checked numbers of script actions and project files. nlohmann's own conversions narrow silently
// (65536 becomes a story 0) and turn an out-of-range float into an integer with undefined
// behaviour; these refuse such values. Each throws std::runtime_error with the reason; the caller
// puts where the value sits in front of it.
#pragma once
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sim {

// The largest coordinate, length or plan offset the host takes, in metres: far beyond any
// building, small enough that sums and products of a few of them stay exact enough and finite.
inline constexpr double MaxPlanExtent = 1e7;

// A JSON integer within the range of T.
template <typename T>
T WholeNumber(const nlohmann::json& value)
{
    static_assert(std::numeric_limits<T>::is_integer);
    const auto fail = [&]() -> T {
        throw std::runtime_error(value.dump() + " is not a whole number from " +
                                 std::to_string(+std::numeric_limits<T>::min()) + " to " +
                                 std::to_string(+std::numeric_limits<T>::max()));
    };
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            return fail();
        return static_cast<T>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if constexpr (std::numeric_limits<T>::is_signed) {
            if (number < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                number > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                return fail();
        } else if (number < 0 || static_cast<std::uint64_t>(number) > std::numeric_limits<T>::max()) {
            return fail();
        }
        return static_cast<T>(number);
    }
    return fail();
}

// A finite JSON number.
inline double FiniteNumber(const nlohmann::json& value)
{
    if (!value.is_number() || !std::isfinite(value.get<double>()))
        throw std::runtime_error(value.dump() + " is not a finite number");
    return value.get<double>();
}

// A coordinate, length or angle: finite and within MaxPlanExtent either way.
inline double PlanNumber(const nlohmann::json& value)
{
    const double number = FiniteNumber(value);
    if (std::fabs(number) > MaxPlanExtent)
        throw std::runtime_error(value.dump() + " lies outside -1e7 to 1e7");
    return number;
}

// The angle an arc sweeps: finite and within one turn either way.
inline double SweepAngle(const nlohmann::json& value)
{
    const double angle = FiniteNumber(value);
    if (std::fabs(angle) > 2 * 3.14159265358979323846)
        throw std::runtime_error(value.dump() + " sweeps more than one turn");
    return angle;
}

// Runs read(value of key) when the object has the key, else answers the fallback; a fault names
// the key.
template <typename T, typename Read>
T FieldOr(const nlohmann::json& object, const char* key, T fallback, Read read)
{
    if (!object.is_object())
        throw std::runtime_error("an object is expected, not " + object.dump());
    auto found = object.find(key);
    if (found == object.end())
        return fallback;
    try {
        return read(*found);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("\"") + key + "\": " + e.what());
    }
}

template <typename T>
T WholeField(const nlohmann::json& object, const char* key, T fallback)
{
    return FieldOr(object, key, fallback, WholeNumber<T>);
}

inline double PlanField(const nlohmann::json& object, const char* key, double fallback)
{
    return FieldOr(object, key, fallback, PlanNumber);
}

inline double FiniteField(const nlohmann::json& object, const char* key, double fallback)
{
    return FieldOr(object, key, fallback, FiniteNumber);
}

// Reads each entry of a list; a fault names the entry (from 1).
template <typename Read>
void ForEachEntry(const nlohmann::json& list, Read read)
{
    if (!list.is_array())
        throw std::runtime_error("a list is expected, not " + list.dump().substr(0, 80));
    for (size_t i = 0; i < list.size(); ++i) {
        try {
            read(list[i]);
        } catch (const std::exception& e) {
            throw std::runtime_error("[" + std::to_string(i + 1) + "]: " + e.what());
        }
    }
}

template <typename T>
std::vector<T> WholeNumbers(const nlohmann::json& list)
{
    std::vector<T> numbers;
    ForEachEntry(list, [&](const nlohmann::json& value) { numbers.push_back(WholeNumber<T>(value)); });
    return numbers;
}

// Runs read on the object's value of that key, when there is one; a fault names the key.
template <typename Read>
void InKey(const nlohmann::json& object, const char* key, Read read)
{
    if (!object.contains(key))
        return;
    try {
        read(object.at(key));
    } catch (const std::exception& e) {
        const std::string what = e.what();
        throw std::runtime_error(std::string(key) + (what.starts_with("[") ? "" : ": ") + what);
    }
}

}  // namespace sim
