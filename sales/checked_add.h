#pragma once
// The addition of a product click with its floating-point test.

namespace sales {

// Stores total + price in total, then tells whether that addition raised invalid
// operation, division by zero or overflow; inexact and underflow do not count.
bool addAndTestFault(double& total, double price);

}  // namespace sales
