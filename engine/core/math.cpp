#include "engine/core/math.h"

namespace eng {
namespace {

// Degrees into [0, 360); a tiny negative angle must not round up to 360 in float.
float WrapDegrees(double d) {
    d = std::fmod(d, 360.0);
    if (d < 0) d += 360.0;
    float f = static_cast<float>(d);
    return f >= 360.0f ? 0.0f : f;
}

// The decay of a critically damped spring over x = omega * dt, by a close polynomial fit of
// exp(-x) that stays stable for long frames.
float SpringDecay(float omega, float dt) {
    float x = omega * dt;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

float ClampLength(float v, float max) { return Clamp(v, -max, max); }
Vec3 ClampLength(Vec3 v, float max) { return v.SqrLength() > max * max ? v.Normalized() * max : v; }
float DotOf(float a, float b) { return a * b; }
float DotOf(Vec3 a, Vec3 b) { return Vec3::Dot(a, b); }

template <class V>
V Damp(V current, V target, V& velocity, float smoothTime, float maxSpeed, float dt) {
    if (dt <= 0) return current;
    smoothTime = std::max(1e-4f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = SpringDecay(omega, dt);
    const V change = ClampLength(current - target, maxSpeed * smoothTime);
    const V goal = current - change;  // nearer than the target when the speed is capped
    const V temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    V out = goal + (change + temp) * decay;
    if (DotOf(target - current, out - target) > 0) {  // would pass the target: stop on it
        out = target;
        velocity = V{};
    }
    return out;
}

}  // namespace

Vec3 Quat::EulerAngles() const {
    // Rotation matrix terms of R = Ry * Rx * Rz, in double so the round trip stays tight.
    const double qx = x, qy = y, qz = z, qw = w;
    const double sinX = 2.0 * (qw * qx - qy * qz);
    double ex, ey, ez;
    if (std::fabs(sinX) < 0.999999) {
        ex = std::asin(sinX);
        ey = std::atan2(2.0 * (qw * qy + qx * qz), 1.0 - 2.0 * (qx * qx + qy * qy));
        ez = std::atan2(2.0 * (qw * qz + qx * qy), 1.0 - 2.0 * (qx * qx + qz * qz));
    } else {
        // Gimbal lock: only y - z (x = +90) or y + z (x = -90) is known; put it all in y.
        const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double m01 = 2.0 * (qx * qy - qw * qz);
        ex = std::copysign(kPi / 2.0, sinX);
        ey = sinX > 0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
        ez = 0;
    }
    constexpr double toDeg = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(ex * toDeg), WrapDegrees(ey * toDeg), WrapDegrees(ez * toDeg)};
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
    return Damp(current, target, velocity, smoothTime, maxSpeed, dt);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float dt) {
    return Damp(current, target, velocity, smoothTime, maxSpeed, dt);
}

}  // namespace eng
