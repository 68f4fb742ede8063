Class C
 Public Default Property Get V(n)
  V = n
 End Property
End Class
Set o = New C
With o
 .V(1) = 2
End With
