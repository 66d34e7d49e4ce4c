#pragma once

// Enhancement kind of the `EnhanceS` table. It names no values: a row may hold any number.
enum class EnhTypeS : int {};
