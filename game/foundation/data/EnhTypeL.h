#pragma once

// Enhancement kind of the `EnhanceL` table. It names no values: a row may hold any number.
enum class EnhTypeL : int {};
