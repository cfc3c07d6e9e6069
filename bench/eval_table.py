#!/usr/bin/env python3
"""Prints the evaluation comparison from curvella_bench's JSON output:
   build/bench/curvella_bench --benchmark_filter=Eval --benchmark_format=json | bench/eval_table.py"""
import json
import math
import sys

times = {}
for b in json.load(sys.stdin)["benchmarks"]:
    _, engine, case = b["name"].split("/")[:3]
    times.setdefault(case, {})[engine] = b["real_time"]

engines = ["tokens", "compiled", "muparser", "native"]
print(f"{'case':<10}" + "".join(f"{e:>10}" for e in engines) + f"{'c/mu':>8}{'c/native':>10}")
ratios = []
for case, t in times.items():
    r = t["compiled"] / t["muparser"]
    ratios.append(r)
    print(f"{case:<10}" + "".join(f"{t[e]:>10.1f}" for e in engines) + f"{r:>8.2f}{t['compiled'] / t['native']:>10.2f}")
print(f"geometric mean compiled/muparser: {math.exp(sum(map(math.log, ratios)) / len(ratios)):.2f}")
