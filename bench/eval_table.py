#!/usr/bin/env python3
"""Prints the evaluation comparison from curvella_bench's JSON output:
   build/bench/curvella_bench --benchmark_filter=Eval --benchmark_format=json | bench/eval_table.py
Times in ns; c/native is compiled over hand-written C++, and 'uncleared' is
the hand-written C++ left in the vector state that painting leaves."""
import json
import math
import sys


def geometric_mean(values):
    return math.exp(sum(map(math.log, values)) / len(values))


times = {}
for b in json.load(sys.stdin)["benchmarks"]:
    if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
        continue
    _, engine, case = b["name"].split("/")[:3]
    times.setdefault(case, {})[engine] = b["real_time"]

engines = ["tokens", "compiled", "muparser", "native", "native_uncleared"]
heads = ["tokens", "compiled", "muparser", "native", "uncleared"]
print(f"{'case':<10}" + "".join(f"{h:>10}" for h in heads) + f"{'c/mu':>8}{'c/native':>10}")
to_muparser, to_native = [], []
for case, t in times.items():
    if not all(e in t for e in engines):
        continue
    to_muparser.append(t["compiled"] / t["muparser"])
    to_native.append(t["compiled"] / t["native"])
    print(f"{case:<10}" + "".join(f"{t[e]:>10.1f}" for e in engines)
          + f"{to_muparser[-1]:>8.2f}{to_native[-1]:>10.2f}")
if to_native:
    print(f"geometric mean compiled/muparser: {geometric_mean(to_muparser):.2f}")
    print(f"geometric mean compiled/native: {geometric_mean(to_native):.2f}, worst {max(to_native):.2f}")
